#pragma once
// A postal-code database for the tests: a second embedded Firebird file in
// the newer layout (CEPS) or the older one (MAIN, LOCALIDADES, BAIRROS,
// TIPO), with a few codes, connected as the process-wide postal database
// for as long as the object lives.

#include "core/data/TBaseDadosCEP.h"
#include "platform/db/FbConnection.h"
#include "tests/support/TestDatabase.h"

#include <QTemporaryDir>

#include <stdexcept>

class BaseCEPTeste
{
public:
    enum Layout { Nova, Antiga };

    explicit BaseCEPTeste(Layout pLayout)
    {
        TestDatabase::PrepareEnvironment();
        FPath = FDir.filePath(QStringLiteral("ceps.fdb"));
        FbConnectParams p;
        p.Database = FPath;
        p.User = TestDatabase::User();
        p.Password = TestDatabase::Password();
        p.CharacterSet = QStringLiteral("WIN1252");
        FbConnection c;
        c.CreateDatabase(p, 8192, false);
        for (const QString &sql : pLayout == Nova ? Nova_() : Antiga_())
            c.ExecuteImmediate(sql);
        c.Close();
        TConexao con;
        con.Alias = FPath;
        con.User = TestDatabase::User();
        con.Senha = TestDatabase::Password();
        if (!TBaseDadosCEP::BD()->Conectar(con))
            throw std::runtime_error("cannot connect the postal-code test base");
    }

    ~BaseCEPTeste() { TBaseDadosCEP::BD()->Desconectar(); }

private:
    static QStringList Nova_()
    {
        return {
            QStringLiteral("create table CEPS (UF char(2), CIDADE varchar(60), BAIRRO varchar(60), TIPO_LOGRADOURO "
                           "varchar(20), LOGRADOURO varchar(100), LOGRADOURO_COMPLETO varchar(120), CEP varchar(8), "
                           "COMPLEMENTO varchar(60), NOME varchar(100), CHAVE_CONSULTA varchar(500))"),
            QStringLiteral("insert into CEPS values ('SP', 'São Paulo', 'Sé', 'PCA', 'DA SE', 'PRACA DA SE', "
                           "'01001000', NULL, 'DA SE', '|PRACA|DA|SE|SAO|PAULO|SP|01001000|')"),
            QStringLiteral("insert into CEPS values ('PR', 'Londrina', 'Centro', 'AV', 'HIGIENOPOLIS', "
                           "'AVENIDA HIGIENOPOLIS', '86020080', NULL, 'HIGIENOPOLIS', "
                           "'|AVENIDA|HIGIENOPOLIS|CENTRO|LONDRINA|PR|86020080|')"),
            QStringLiteral("insert into CEPS values ('PR', 'Londrina', 'Centro', 'R', 'PARANA', 'RUA PARANA', "
                           "'86020320', NULL, 'PARANA', '|RUA|PARANA|CENTRO|LONDRINA|PR|86020320|')"),
            QStringLiteral("insert into CEPS values ('SP', 'Santa Bárbara d''Oeste', 'Centro', 'R', 'DO ''OESTE', "
                           "'RUA D''OESTE', '13450000', NULL, 'D''OESTE', '|RUA|D''OESTE|SANTA|BARBARA|SP|13450000|')"),
            QStringLiteral("insert into CEPS values ('SP', 'Cidade de um CEP', NULL, NULL, NULL, NULL, '19999000', "
                           "NULL, NULL, '|CIDADE|DE|UM|CEP|')"),
        };
    }

    static QStringList Antiga_()
    {
        return {
            QStringLiteral("create table MAIN (CEP varchar(8), NOME varchar(100), LOCALIDADE integer, "
                           "CODIGO_BAIRRO_INI integer, CODIGO_BAIRRO_FIM integer, CODIGO_TIPO integer)"),
            QStringLiteral("create table LOCALIDADES (CODIGO integer, NOME varchar(60), UF char(2))"),
            QStringLiteral("create table BAIRROS (LOCALIDADE integer, CODIGO integer, NOME varchar(60))"),
            QStringLiteral("create table TIPO (CODIGO integer, ABREV varchar(20))"),
            QStringLiteral("insert into LOCALIDADES values (10, 'Londrina', 'PR')"),
            QStringLiteral("insert into LOCALIDADES values (20, 'São Paulo', 'SP')"),
            QStringLiteral("insert into BAIRROS values (10, 3, 'Centro')"),
            QStringLiteral("insert into BAIRROS values (10, 5, 'Gleba Palhano')"),
            QStringLiteral("insert into BAIRROS values (20, 1, 'Sé')"),
            QStringLiteral("insert into TIPO values (1, 'AV')"),
            QStringLiteral("insert into TIPO values (2, 'R')"),
            // The district is the one whose code is the sum of the two district codes.
            QStringLiteral("insert into MAIN values ('86020080', 'HIGIENOPOLIS', 10, 1, 2, 1)"),
            QStringLiteral("insert into MAIN values ('86050000', 'AYRTON SENNA', 10, 2, 3, 1)"),
            QStringLiteral("insert into MAIN values ('01001000', 'DA SE', 20, 0, 1, 2)"),
        };
    }

    QTemporaryDir FDir;
    QString FPath;
};
