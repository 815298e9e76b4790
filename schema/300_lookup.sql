/* Stock balances a stock procedure leaves for the product lookups; each
   lookup search empties it first, inside its read-only transaction. */
CREATE GLOBAL TEMPORARY TABLE ESTOQUE_TEMP (
  PRODUTO_ID  INTEGER,
  EMPRESA_ID  INTEGER,
  SALDO       NUMERIC(15,3)
) ON COMMIT DELETE ROWS;
