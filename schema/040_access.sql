/*
  Users, companies, permissions and the users' themes.

  A user's password lives in one of two schemes side by side: the legacy
  columns (SENHA in the reversible legacy form, CODIGO_VALIDACAO as typed),
  which other programs of the family still read, and the salted-hash columns
  (NEW_SENHA = salted SHA-1 with NEW_SALT, NEW_CODIGO_VALIDACAO = hash of the
  access code with the installation's fixed code salt). NEW_TIPO_SENHA 1 marks
  the hash scheme; the first login of a legacy account moves it there.
  NOME is the login name (upper case); STATUS 0 active, 1 inactive; TIPO 0
  user, 1 administrator; MODULO the row's check value.
*/

CREATE GENERATOR GEN_SYS_USUARIO;

CREATE TABLE SYS_USUARIO (
  ID                      INTEGER NOT NULL,
  NOME                    VARCHAR(60),
  STATUS                  SMALLINT DEFAULT 0,
  TIPO                    SMALLINT DEFAULT 0,
  SENHA                   VARCHAR(60),
  CODIGO_VALIDACAO        VARCHAR(300),
  NEW_TIPO_SENHA          SMALLINT,
  NEW_SALT                VARCHAR(9),
  NEW_SENHA               VARCHAR(40),
  NEW_CODIGO_VALIDACAO    VARCHAR(40),
  FK_OLD_USER             INTEGER,
  FK_EMPRESA              INTEGER,
  FK_FUNCIONARIO          INTEGER,
  FK_USUARIO_PERFIL       INTEGER,
  DATA_HORA_ULTIMO_LOGIN  TIMESTAMP,
  MODULO                  VARCHAR(50),
  CONSTRAINT PK_SYS_USUARIO PRIMARY KEY (ID)
);

CREATE INDEX IX_SYS_USUARIO_NOME ON SYS_USUARIO (NOME);
CREATE INDEX IX_SYS_USUARIO_CODIGO ON SYS_USUARIO (NEW_CODIGO_VALIDACAO);

CREATE GENERATOR GEN_EMPRESA;

CREATE TABLE EMPRESA (
  ID             INTEGER NOT NULL,
  RAZAO_SOCIAL   VARCHAR(100),
  NOME_FANTASIA  VARCHAR(60),
  CNPJ           VARCHAR(18),
  ATIVO          D_SIM_NAO,
  CONSTRAINT PK_EMPRESA PRIMARY KEY (ID)
);

CREATE GENERATOR GEN_SYS_MODULO;

/*
  One permission module per guarded program, screen or function, shared by
  every program of the family. SISTEMA holds one bracketed program kind per
  program that uses the module, in the order they first synchronised
  ("[7]", "[0][7]"); PERMISSAO_MODULO which rights the module has;
  PERMISSOES_REFERENCIADAS the screens a function module is used in.
  CODIGO is the short code the older access check looks modules up by.
*/
CREATE TABLE SYS_MODULO (
  ID                        INTEGER NOT NULL,
  CODIGO                    VARCHAR(5),
  DESCRICAO                 VARCHAR(80),
  MODULO                    VARCHAR(50) NOT NULL,
  TIPO                      SMALLINT,
  GRUPO                     SMALLINT,
  SUBGRUPO                  SMALLINT,
  SISTEMA                   VARCHAR(300),
  PERMISSAO_MODULO          SMALLINT,
  PERMISSOES_REFERENCIADAS  VARCHAR(1000),
  CONSTRAINT PK_SYS_MODULO PRIMARY KEY (ID),
  CONSTRAINT UK_SYS_MODULO UNIQUE (MODULO)
);

CREATE GENERATOR GEN_SYS_CORES_ID;

/*
  Theme rows: one per user (SYS_CORES) and the company-wide default for users
  without one (SYS_CORES_PARAMETROS). TEMA is the index of a built-in theme
  (-1: the colours of the row), TIPO 0 classic, 3 dashboard; colours are
  32-bit screen colours (red in the lowest byte); IMAGEM_FUNDO a JPEG.
*/
CREATE TABLE SYS_CORES (
  ID                    INTEGER NOT NULL,
  FK_USUARIO            INTEGER NOT NULL,
  TIPO                  SMALLINT DEFAULT 0,
  TEMA                  SMALLINT,
  NOME_TEMA_AVANCADO    VARCHAR(60),
  COR_TITULO            INTEGER,
  COR_FUNDO             INTEGER,
  COR_BOTAO_PRINCIPAL   INTEGER,
  COR_BOTAO_SECUNDARIO  INTEGER,
  COR_BOTAO_OUTROS      INTEGER,
  COR_BOTAO_PADRAO      INTEGER,
  COR_FONT              INTEGER,
  COR_FONT_TITULO       INTEGER,
  COR_FONT_SECUNDARIA   INTEGER,
  COR_NOTIFICACAO       INTEGER,
  COR_DESTAQUE          INTEGER,
  ESTILO_FONT           VARCHAR(60),
  MODELO_NAVEGACAO      SMALLINT DEFAULT 0,
  MENU_DINAMICO         SMALLINT DEFAULT 0,
  IMAGEM_FUNDO          BLOB SUB_TYPE 0,
  CONSTRAINT PK_SYS_CORES PRIMARY KEY (ID),
  CONSTRAINT FK_SYS_CORES_USUARIO FOREIGN KEY (FK_USUARIO) REFERENCES SYS_USUARIO (ID) ON DELETE CASCADE
);

CREATE TABLE SYS_CORES_PARAMETROS (
  ID                    INTEGER NOT NULL,
  TIPO                  SMALLINT DEFAULT 0,
  TEMA                  SMALLINT,
  NOME_TEMA_AVANCADO    VARCHAR(60),
  COR_TITULO            INTEGER,
  COR_FUNDO             INTEGER,
  COR_BOTAO_PRINCIPAL   INTEGER,
  COR_BOTAO_SECUNDARIO  INTEGER,
  COR_BOTAO_OUTROS      INTEGER,
  COR_BOTAO_PADRAO      INTEGER,
  COR_FONT              INTEGER,
  COR_FONT_TITULO       INTEGER,
  COR_FONT_SECUNDARIA   INTEGER,
  COR_NOTIFICACAO       INTEGER,
  COR_DESTAQUE          INTEGER,
  ESTILO_FONT           VARCHAR(60),
  MODELO_NAVEGACAO      SMALLINT DEFAULT 0,
  IMAGEM_FUNDO          BLOB SUB_TYPE 0,
  CONSTRAINT PK_SYS_CORES_PARAMETROS PRIMARY KEY (ID)
);
