/*
  Stock balances. No table keeps them: they are summed from the items of the
  orders that moved stock, that is closed (2) or invoiced (4) orders whose
  order type moves stock (GERA_ESTOQUE 'S') and enters
  (ESTOQUE_ENTRADA_SAIDA 'E') or takes out ('S') goods.
  Company 0 stands for every company.
*/

SET TERM ^ ;

/*
  The balance of a product in a company; PEDIDO_ITEM_ID leaves that order
  item out (the item being edited). Service-order items do not move stock in
  this base yet, so OS_ITEM_ID changes nothing. SALDO is never null.
*/
CREATE PROCEDURE SP_GET_PRODUTO_SALDO (
  EMPRESA_ID      INTEGER,
  PRODUTO_ID      INTEGER,
  PEDIDO_ITEM_ID  INTEGER = 0,
  OS_ITEM_ID      INTEGER = 0)
RETURNS (SALDO NUMERIC(15,3))
AS
BEGIN
  SELECT COALESCE(SUM(IIF(TpPed.ESTOQUE_ENTRADA_SAIDA = 'E', PedIt.QUANTIDADE, -PedIt.QUANTIDADE)), 0)
    FROM PEDIDO_ITEM PedIt
    INNER JOIN PEDIDO Ped ON (Ped.ID = PedIt.FK_PEDIDO)
    INNER JOIN TIPO_PEDIDO TpPed ON (TpPed.ID = Ped.FK_TIPO_PEDIDO)
   WHERE PedIt.FK_PRODUTO = :PRODUTO_ID
     AND Ped.STATUS IN (2, 4)
     AND TpPed.ESTOQUE_ENTRADA_SAIDA IN ('E', 'S')
     AND TpPed.GERA_ESTOQUE = 'S'
     AND (COALESCE(:EMPRESA_ID, 0) = 0 OR Ped.FK_EMPRESA = :EMPRESA_ID)
     AND PedIt.ID IS DISTINCT FROM NULLIF(:PEDIDO_ITEM_ID, 0)
    INTO :SALDO;
  SUSPEND;
END^

/*
  One row per registered lot of the product with its balance in the company,
  lots with nothing left included. ID and LOTE_ID are the same lot key.
*/
CREATE PROCEDURE SP_GET_NRO_LOTE (
  EMPRESA_ID  INTEGER,
  PRODUTO_ID  INTEGER)
RETURNS (
  ID               INTEGER,
  LOTE_ID          INTEGER,
  NRO_LOTE         VARCHAR(60),
  DATA_FABRICACAO  DATE,
  DATA_VALIDADE    DATE,
  QUANTIDADE       NUMERIC(15,3))
AS
BEGIN
  FOR SELECT Lt.ID, Lt.NRO_LOTE, Lt.DATA_FABRICACAO, Lt.DATA_VALIDADE,
             (SELECT COALESCE(SUM(IIF(TpPed.ESTOQUE_ENTRADA_SAIDA = 'E', PedIt.QUANTIDADE, -PedIt.QUANTIDADE)), 0)
                FROM PEDIDO_ITEM PedIt
                INNER JOIN PEDIDO Ped ON (Ped.ID = PedIt.FK_PEDIDO)
                INNER JOIN TIPO_PEDIDO TpPed ON (TpPed.ID = Ped.FK_TIPO_PEDIDO)
               WHERE PedIt.FK_PRODUTO_LOTE = Lt.ID
                 AND Ped.STATUS IN (2, 4)
                 AND TpPed.ESTOQUE_ENTRADA_SAIDA IN ('E', 'S')
                 AND TpPed.GERA_ESTOQUE = 'S'
                 AND (COALESCE(:EMPRESA_ID, 0) = 0 OR Ped.FK_EMPRESA = :EMPRESA_ID))
        FROM PRODUTO_LOTE Lt
       WHERE Lt.FK_PRODUTO = :PRODUTO_ID
        INTO :LOTE_ID, :NRO_LOTE, :DATA_FABRICACAO, :DATA_VALIDADE, :QUANTIDADE
  DO
  BEGIN
    ID = LOTE_ID;
    SUSPEND;
  END
END^

/*
  Adds to ESTOQUE_TEMP one row per product that passes the filters, with
  its balance in the company (0 or an empty text: no filter; STATUS -1: any
  status), and never empties the table: a lookup runs it once per company
  into the same work table. The filter values are bound as parameters.
  OUTROS_FILTROS is a condition on the product (alias Pr) composed by the
  lookup dialog, which quotes every value typed into it; it is the one piece
  of text run as SQL. Rows stay until the end of the transaction. The work
  is done before the single row RESULT (the rows added) is handed back, so
  the procedure serves "execute procedure" and "select result from" alike.
*/
CREATE PROCEDURE SP_GET_PRODUTO_SALDO_MULTI (
  EMPRESA_ID      INTEGER,
  GRUPO_ID        INTEGER,
  SUBGRUPO_ID     INTEGER,
  MARCA_ID        INTEGER,
  DESCRICAO       VARCHAR(120),
  STATUS          INTEGER,
  PRODUTO_ID      INTEGER,
  REFERENCIA      VARCHAR(60),
  CODIGO_BARRA    VARCHAR(60),
  FORNECEDOR_ID   INTEGER,
  COR_ID          INTEGER,
  TAMANHO_ID      INTEGER,
  OUTROS_FILTROS  VARCHAR(4000) = '1=1')
RETURNS (RESULT INTEGER)
AS
DECLARE VARIABLE OUTROS VARCHAR(4000);
BEGIN
  OUTROS = COALESCE(NULLIF(TRIM(:OUTROS_FILTROS), ''), '1=1');
  EXECUTE STATEMENT (
    'insert into ESTOQUE_TEMP (PRODUTO_ID, EMPRESA_ID, SALDO) '
    || 'select Pr.ID, cast(:EMP as integer), (select S.SALDO from SP_GET_PRODUTO_SALDO(cast(:EMP as integer), Pr.ID) S) '
    || 'from PRODUTO Pr '
    || 'where (cast(:GRUPO as integer) = 0 or Pr.FK_PRODUTO_GRUPO = cast(:GRUPO as integer)) '
    || 'and (cast(:SUBGRUPO as integer) = 0 or Pr.FK_PRODUTO_SUBGRUPO = cast(:SUBGRUPO as integer)) '
    || 'and (cast(:MARCA as integer) = 0 or Pr.FK_PRODUTO_MARCA = cast(:MARCA as integer)) '
    || 'and (cast(:DESCR as varchar(120)) = '''' or Pr.DESCRICAO containing cast(:DESCR as varchar(120))) '
    || 'and (cast(:ST as integer) = -1 or Pr.STATUS = cast(:ST as integer)) '
    || 'and (cast(:PROD as integer) = 0 or Pr.ID = cast(:PROD as integer)) '
    || 'and (cast(:REF as varchar(60)) = '''' or Pr.REFERENCIA = cast(:REF as varchar(60))) '
    || 'and (cast(:CB as varchar(60)) = '''' or exists(select 1 from PRODUTO_CODIGO_BARRA Cb '
    ||      'where Cb.FK_PRODUTO = Pr.ID and Cb.CODIGO_BARRA = cast(:CB as varchar(60)))) '
    || 'and (cast(:FORN as integer) = 0 or exists(select 1 from PRODUTO_FORNECEDOR Pf '
    ||      'where Pf.FK_PRODUTO = Pr.ID and Pf.FK_FORNECEDOR = cast(:FORN as integer))) '
    || 'and (cast(:COR as integer) = 0 or exists(select 1 from PRODUTO_GRADE_ITEM Gi '
    ||      'where Gi.FK_PRODUTO = Pr.ID and Gi.FK_PRODUTO_COR = cast(:COR as integer))) '
    || 'and (cast(:TAM as integer) = 0 or exists(select 1 from PRODUTO_GRADE_ITEM Gi '
    ||      'where Gi.FK_PRODUTO = Pr.ID and Gi.FK_PRODUTO_TAMANHO = cast(:TAM as integer))) '
    || 'and (' || :OUTROS || ')')
    (EMP := COALESCE(:EMPRESA_ID, 0), GRUPO := COALESCE(:GRUPO_ID, 0), SUBGRUPO := COALESCE(:SUBGRUPO_ID, 0),
     MARCA := COALESCE(:MARCA_ID, 0), DESCR := COALESCE(:DESCRICAO, ''), ST := COALESCE(:STATUS, -1),
     PROD := COALESCE(:PRODUTO_ID, 0), REF := COALESCE(:REFERENCIA, ''), CB := COALESCE(:CODIGO_BARRA, ''),
     FORN := COALESCE(:FORNECEDOR_ID, 0), COR := COALESCE(:COR_ID, 0), TAM := COALESCE(:TAMANHO_ID, 0));
  RESULT = ROW_COUNT;
  SUSPEND;
END^

SET TERM ; ^

/* Stock registers the lookups offer: purchasing departments, the base
   origins of requisitions and shelf replenishments (who restocked, who
   asked, when). */

CREATE TABLE ESTOQUE_DEPARTAMENTO (
  ID         INTEGER NOT NULL,
  DESCRICAO  VARCHAR(60),
  CONSTRAINT PK_ESTOQUE_DEPARTAMENTO PRIMARY KEY (ID)
);

CREATE TABLE REQUISICAO_BASEORIGEM (
  ID         INTEGER NOT NULL,
  DESCRICAO  VARCHAR(60),
  CONSTRAINT PK_REQUISICAO_BASEORIGEM PRIMARY KEY (ID)
);

CREATE TABLE REPOSICAO (
  ID                      INTEGER NOT NULL,
  FK_EMPRESA              INTEGER,
  FK_USUARIO_REPOSITOR    INTEGER,
  FK_USUARIO_SOLICITADOR  INTEGER,
  DATA_HORA               TIMESTAMP,
  CONSTRAINT PK_REPOSICAO PRIMARY KEY (ID)
);
