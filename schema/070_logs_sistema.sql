/*
  System logs: the legal-basis records collected for the maker (rows written
  by the database and by the other programs of the family; the upload thread
  sends them and marks them sent) and the scripts run by the SQL tool.
*/

CREATE GENERATOR GEN_SYS_BASE_LEGAL_ID;

CREATE TABLE SYS_BASE_LEGAL (
  ID                        D_ID64 NOT NULL,
  DATA_HORA                 TIMESTAMP DEFAULT CURRENT_TIMESTAMP,
  FK_USUARIO                INTEGER,
  TABELA                    VARCHAR(60) CHARACTER SET WIN1252,
  FK_REGISTRO               D_ID64,
  OPERACAO                  CHAR(1) CHARACTER SET WIN1252,
  BASE_LEGAL                VARCHAR(200) CHARACTER SET WIN1252,
  DADOS                     BLOB SUB_TYPE TEXT CHARACTER SET WIN1252,
  STATUS                    SMALLINT DEFAULT 1,
  ENVIADO                   D_SIM_NAO DEFAULT 'N',
  KELVOR_ENVIADO_DATA_HORA  TIMESTAMP,
  CONSTRAINT PK_SYS_BASE_LEGAL PRIMARY KEY (ID)
);

CREATE INDEX IX_SYS_BASE_LEGAL_ENVIADO ON SYS_BASE_LEGAL (ENVIADO, STATUS);

CREATE GENERATOR GEN_SYS_SCRIPT_ID;

CREATE TABLE SYS_SCRIPT (
  ID          INTEGER NOT NULL,
  FK_USUARIO  INTEGER,
  DATA_HORA   TIMESTAMP,
  SCRIPT      BLOB SUB_TYPE TEXT CHARACTER SET WIN1252,
  CONSTRAINT PK_SYS_SCRIPT PRIMARY KEY (ID)
);
