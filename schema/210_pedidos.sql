/*
  Orders: the document of every sale, purchase, return and stock movement,
  and their items. STATUS is 0 typing, 1 open, 2 closed, 3 cancelled,
  4 invoiced. NRO_PEDIDO is text; SP_GET_NUMBER gives its numeric value.
*/

CREATE GENERATOR GEN_PEDIDO_SITUACAO;

/* The situations a shop gives its orders (in preparation, ready...). */
CREATE TABLE PEDIDO_SITUACAO (
  ID         INTEGER NOT NULL,
  DESCRICAO  VARCHAR(60),
  CONSTRAINT PK_PEDIDO_SITUACAO PRIMARY KEY (ID)
);

CREATE GENERATOR GEN_SYS_CONTROLE_ENTREGA_TIPO;

/* Delivery kinds of an order (counter, delivery, pick-up...). */
CREATE TABLE SYS_CONTROLE_ENTREGA_TIPO (
  ID         INTEGER NOT NULL,
  DESCRICAO  VARCHAR(60),
  CONSTRAINT PK_SYS_CONTROLE_ENTREGA_TIPO PRIMARY KEY (ID)
);

CREATE GENERATOR GEN_PEDIDO;

CREATE TABLE PEDIDO (
  ID                            INTEGER NOT NULL,
  FK_EMPRESA                    INTEGER,
  NRO_PEDIDO                    VARCHAR(20),
  SEU_NRO_PEDIDO                VARCHAR(20),
  NRO_FICHA                     VARCHAR(20),
  ECF_CCF                       INTEGER,
  DATA_EMISSAO                  DATE,
  DATA_SAIDA_ENTRADA            DATE,
  TOTAL_PEDIDO                  NUMERIC(15,2) DEFAULT 0,
  STATUS                        SMALLINT DEFAULT 0,
  FK_CADASTRO                   INTEGER,
  FK_TIPO_PEDIDO                INTEGER,
  FK_TERMINAL                   INTEGER,
  FK_VENDEDOR                   INTEGER,
  FK_VENDEDOR_EXTERNO           INTEGER,
  FK_PEDIDO_SITUACAO            INTEGER,
  FK_SYS_CONTROLE_ENTREGA_TIPO  INTEGER,
  FK_FATURA_PRAZO               INTEGER,
  CONSTRAINT PK_PEDIDO PRIMARY KEY (ID)
);

CREATE INDEX IX_PEDIDO_EMISSAO ON PEDIDO (DATA_EMISSAO);

CREATE GENERATOR GEN_PEDIDO_ITEM;

/* FK_PRODUTO_LOTE: the lot the item moves, when the product has lots. */
CREATE TABLE PEDIDO_ITEM (
  ID               INTEGER NOT NULL,
  FK_PEDIDO        INTEGER NOT NULL,
  FK_PRODUTO       INTEGER,
  FK_PRODUTO_LOTE  INTEGER,
  QUANTIDADE       NUMERIC(15,3) DEFAULT 0,
  VALOR_UNITARIO   D_VALOR_PRODUTO,
  CONSTRAINT PK_PEDIDO_ITEM PRIMARY KEY (ID),
  CONSTRAINT FK_PEDIDO_ITEM_PED FOREIGN KEY (FK_PEDIDO) REFERENCES PEDIDO (ID) ON DELETE CASCADE
);

CREATE INDEX IX_PEDIDO_ITEM_PRODUTO ON PEDIDO_ITEM (FK_PRODUTO);

CREATE GENERATOR GEN_COMODATO_MOVIMENTO;

/* What became of a lent product: the sale that lent it and the movement that settled it. */
CREATE TABLE COMODATO_MOVIMENTO (
  ID                INTEGER NOT NULL,
  FK_MOV_VENDA      INTEGER,
  FK_MOV_DEVOLUCAO  INTEGER,
  CONSTRAINT PK_COMODATO_MOVIMENTO PRIMARY KEY (ID)
);

SET TERM ^ ;

/*
  The numeric value of an order-number text: its digits read as one number
  (0 when it has none), so "10" sorts after "9". At most 18 digits count.
*/
CREATE PROCEDURE SP_GET_NUMBER (TEXTO VARCHAR(60))
RETURNS (SAIDA BIGINT)
AS
DECLARE VARIABLE I INTEGER;
DECLARE VARIABLE DIGITOS INTEGER;
DECLARE VARIABLE C CHAR(1);
BEGIN
  SAIDA = 0;
  DIGITOS = 0;
  I = 1;
  WHILE (I <= CHAR_LENGTH(COALESCE(:TEXTO, '')) AND DIGITOS < 18) DO
  BEGIN
    C = SUBSTRING(:TEXTO FROM I FOR 1);
    IF (C BETWEEN '0' AND '9') THEN
    BEGIN
      SAIDA = SAIDA * 10 + CAST(C AS INTEGER);
      DIGITOS = DIGITOS + 1;
    END
    I = I + 1;
  END
  SUSPEND;
END^

SET TERM ; ^

/* What the order lookups of the catalogue read besides the orders: the kind
   of a delivery (0 none, 1 pick-up, 2 own delivery, 3 carrier), promotions,
   and the production orders with their items (the order that receives the
   finished goods, the order that issues an item's materials). */

ALTER TABLE SYS_CONTROLE_ENTREGA_TIPO
  ADD TIPO  SMALLINT;

CREATE TABLE PEDIDO_PROMOCAO (
  ID         INTEGER NOT NULL,
  DESCRICAO  VARCHAR(100),
  CONSTRAINT PK_PEDIDO_PROMOCAO PRIMARY KEY (ID)
);

CREATE TABLE ORDEM_PRODUCAO (
  ID                 INTEGER NOT NULL,
  FK_PEDIDO_ENTRADA  INTEGER,
  CONSTRAINT PK_ORDEM_PRODUCAO PRIMARY KEY (ID)
);

CREATE TABLE ORDEM_PRODUCAO_ITEM (
  ID                 INTEGER NOT NULL,
  FK_ORDEM_PRODUCAO  INTEGER,
  FK_PRODUTO         INTEGER,
  QUANTIDADE         NUMERIC(15,4),
  FK_PEDIDO_SAIDA    INTEGER,
  CONSTRAINT PK_ORDEM_PRODUCAO_ITEM PRIMARY KEY (ID)
);
