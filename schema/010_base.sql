/*
  The base objects every area stands on: the general parameters, the
  generator and session-context procedures, and the first reference tables.
*/

CREATE EXCEPTION E_GERADOR_INVALIDO 'Gerador inexistente!';

/* One row of general parameters per base. */
CREATE TABLE PARAMETROS (
  ID        INTEGER NOT NULL,
  CI        VARCHAR(40),
  BUILD_BD  INTEGER,
  /* The wide banner printed on documents in place of the logo (JPEG). */
  LOGO_BANNER BLOB SUB_TYPE 0,
  CONSTRAINT PK_PARAMETROS PRIMARY KEY (ID)
);

CREATE GENERATOR GEN_TIPO_PEDIDO;

/* GERA_ESTOQUE 'S': the orders of this type move stock (a quote, 'N', does not). */
CREATE TABLE TIPO_PEDIDO (
  ID            INTEGER NOT NULL,
  DESCRICAO     VARCHAR(60),
  ATIVO         D_SIM_NAO,
  GERA_ESTOQUE  D_SIM_NAO DEFAULT 'S',
  CONSTRAINT PK_TIPO_PEDIDO PRIMARY KEY (ID)
);

SET TERM ^ ;

/*
  The next value of a generator named by the caller. The name is checked
  against the catalogue before it reaches dynamic SQL, and is quoted there, so
  no text from outside can change the statement.
*/
CREATE PROCEDURE SP_GET_GENERATOR (GENERATOR_NAME VARCHAR(63))
RETURNS (RESULT INTEGER)
AS
DECLARE VARIABLE NOME VARCHAR(63);
BEGIN
  NOME = UPPER(TRIM(GENERATOR_NAME));
  IF (NOT EXISTS(SELECT 1 FROM RDB$GENERATORS G
                 WHERE G.RDB$GENERATOR_NAME = :NOME
                   AND COALESCE(G.RDB$SYSTEM_FLAG, 0) = 0)) THEN
    EXCEPTION E_GERADOR_INVALIDO 'Gerador inexistente: ' || COALESCE(:GENERATOR_NAME, '<null>');
  EXECUTE STATEMENT 'SELECT GEN_ID("' || REPLACE(:NOME, '"', '""') || '", 1) FROM RDB$DATABASE' INTO :RESULT;
  SUSPEND;
END^

CREATE PROCEDURE SP_GET_GENERATOR_INT64 (GENERATOR_NAME VARCHAR(63))
RETURNS (RESULT BIGINT)
AS
DECLARE VARIABLE NOME VARCHAR(63);
BEGIN
  NOME = UPPER(TRIM(GENERATOR_NAME));
  IF (NOT EXISTS(SELECT 1 FROM RDB$GENERATORS G
                 WHERE G.RDB$GENERATOR_NAME = :NOME
                   AND COALESCE(G.RDB$SYSTEM_FLAG, 0) = 0)) THEN
    EXCEPTION E_GERADOR_INVALIDO 'Gerador inexistente: ' || COALESCE(:GENERATOR_NAME, '<null>');
  EXECUTE STATEMENT 'SELECT GEN_ID("' || REPLACE(:NOME, '"', '""') || '", 1) FROM RDB$DATABASE' INTO :RESULT;
  SUSPEND;
END^

/* The logged user, read by the triggers that record who changed a row. */
CREATE PROCEDURE SP_SET_USUARIO_ID (PUSUARIOID INTEGER)
AS
DECLARE VARIABLE R INTEGER;
BEGIN
  R = RDB$SET_CONTEXT('USER_SESSION', 'USUARIO_ID', :PUSUARIOID);
END^

/* An integer value of the session context, for the triggers. */
CREATE PROCEDURE SP_SET_CONTEXT_INTEGER (PNAMESPACE VARCHAR(30), PNOME VARCHAR(80), PVALOR INTEGER)
AS
DECLARE VARIABLE R INTEGER;
BEGIN
  R = RDB$SET_CONTEXT(:PNAMESPACE, :PNOME, :PVALOR);
END^

SET TERM ; ^

INSERT INTO PARAMETROS (ID, CI, BUILD_BD) VALUES (1, NULL, 1);
