/*
  Per-user settings that the screens keep between sessions. A row belongs to
  one user; PARAMETRO groups rows by kind (a prefix such as "[XSHP]" marks the
  colours chosen for the home-screen widgets), UUID names the widget and VALOR
  holds the value as text.
*/
CREATE GENERATOR GEN_SYS_ATUALIZACAO;

CREATE TABLE SYS_ATUALIZACAO (
  ID              INTEGER NOT NULL,
  FK_SYS_USUARIO  INTEGER,
  PARAMETRO       VARCHAR(100),
  UUID            VARCHAR(60),
  VALOR           VARCHAR(200),
  CONSTRAINT PK_SYS_ATUALIZACAO PRIMARY KEY (ID)
);

CREATE INDEX IX_SYS_ATUALIZACAO_USUARIO ON SYS_ATUALIZACAO (FK_SYS_USUARIO);
