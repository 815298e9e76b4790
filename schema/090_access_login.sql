/*
  E-mail accounts the system sends from (the password recovery among
  others) and the company's default one. SENHA holds the account password
  in the AES-256 text form (never in the clear); TLS 'N' turns TLS off.
*/

CREATE GENERATOR GEN_EMAIL;

CREATE TABLE EMAIL (
  ID              INTEGER NOT NULL,
  DESCRICAO       VARCHAR(100),
  HOST            VARCHAR(200),
  PORTA           INTEGER,
  USUARIO         VARCHAR(200),
  SENHA           VARCHAR(500),
  TLS             D_SIM_NAO,
  REMETENTE       VARCHAR(200),
  NOME_REMETENTE  VARCHAR(100),
  CONSTRAINT PK_EMAIL PRIMARY KEY (ID)
);

ALTER TABLE PARAMETROS
  ADD FK_EMAIL_PADRAO INTEGER;


CREATE GENERATOR GEN_SYS_USUARIO_PERFIL;

/* User profiles: a named set of module rights a user can be given. */
CREATE TABLE SYS_USUARIO_PERFIL (
  ID         INTEGER NOT NULL,
  DESCRICAO  VARCHAR(200),
  CONSTRAINT PK_SYS_USUARIO_PERFIL PRIMARY KEY (ID)
);
