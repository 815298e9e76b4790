/*
  Fiscal documents, as far as the registry reaches them so far: the
  addresses of an invoice (pick-up or delivery place, TIPO_ENDERECO_FISCAL
  0 and 1), whose columns are named like the party and party-address
  columns they are copied from.
*/

CREATE GENERATOR GEN_NOTA_FISCAL_ENDERECO;

CREATE TABLE NOTA_FISCAL_ENDERECO (
  ID                    INTEGER NOT NULL,
  FK_NOTA_FISCAL        INTEGER,
  TIPO_ENDERECO_FISCAL  SMALLINT,
  RAZAO_SOCIAL          VARCHAR(100),
  FANTASIA              VARCHAR(60),
  CNPJ_CPF              VARCHAR(18),
  INSCRICAO             VARCHAR(20),
  E_MAIL                VARCHAR(100),
  CEP                   VARCHAR(10),
  TIPO                  VARCHAR(20),
  LOGRADOURO            VARCHAR(100),
  NUMERO                INTEGER,
  COMPLEMENTO           VARCHAR(60),
  BAIRRO                VARCHAR(60),
  CIDADE                VARCHAR(60),
  UF                    CHAR(2),
  PAIS                  VARCHAR(60),
  FK_UF_MUNICIPIO_IBGE  INTEGER,
  FK_PAISES             INTEGER,
  FONE                  VARCHAR(20),
  CELULAR               VARCHAR(20),
  FAX                   VARCHAR(20),
  DESCRICAO             VARCHAR(60),
  CONTATO               VARCHAR(60),
  CONSTRAINT PK_NOTA_FISCAL_ENDERECO PRIMARY KEY (ID)
);

CREATE GENERATOR GEN_NOTA_FISCAL;

/* Invoices of an order; STATUS 0 awaiting, 1 issued, 2 cancelled, 3 voided, 4 denied, 5 not confirmed, 6 contingency not sent. */
CREATE TABLE NOTA_FISCAL (
  ID         INTEGER NOT NULL,
  FK_PEDIDO  INTEGER,
  NRO_NOTA   INTEGER,
  STATUS     SMALLINT DEFAULT 0,
  CONSTRAINT PK_NOTA_FISCAL PRIMARY KEY (ID)
);
