/*
  Domains of the base. Every schema file is applied in file-name order
  (NNN_area.sql) when a new base is created; isql-style text: statements end
  with ";", procedure and trigger bodies go between SET TERM ^ ; and
  SET TERM ; ^. Each area adds its own later-numbered files (CREATE, or ALTER
  of what it extends) and never edits another area's file.
*/

/* yes/no flags are stored as 'S' and 'N' */
CREATE DOMAIN D_SIM_NAO AS CHAR(1) CHARACTER SET WIN1252
  DEFAULT 'N'
  CHECK (VALUE IS NULL OR VALUE IN ('S', 'N'));

/* 64-bit identifiers; the statement generator reads this domain by name */
CREATE DOMAIN D_ID64 AS BIGINT;

/* decimal quantities; their names are read by the metadata caches */
CREATE DOMAIN D_PERCENTUAL AS NUMERIC(15,4);
CREATE DOMAIN D_QUANTIDADE AS NUMERIC(18,4);
CREATE DOMAIN D_MONETARIO AS NUMERIC(18,2);
CREATE DOMAIN D_IMPOSTO_VALOR AS NUMERIC(18,2);
CREATE DOMAIN D_PESO AS NUMERIC(18,4);
CREATE DOMAIN D_TOTAL AS NUMERIC(18,2);
CREATE DOMAIN D_MOEDA_ESTRANGEIRA AS NUMERIC(18,4);
CREATE DOMAIN D_VALOR_EXTENDIDO_1 AS NUMERIC(18,1);
CREATE DOMAIN D_VALOR_EXTENDIDO_3 AS NUMERIC(18,3);
CREATE DOMAIN D_VALOR_EXTENDIDO_4 AS NUMERIC(18,4);
CREATE DOMAIN D_VALOR_EXTENDIDO_7 AS NUMERIC(18,7);
CREATE DOMAIN D_VALOR_PRODUTO AS NUMERIC(18,4);
