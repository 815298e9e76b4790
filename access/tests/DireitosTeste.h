#pragma once
// Modules, users and profiles for the tests of the rights rows, trees and
// copies, on the test's own database.

#include "core/data/TAbsDataBase.h"
#include "core/data/TAbsQuery.h"
#include "core/data/TAbsTransaction.h"
#include "core/data/TBaseDadosPadrao.h"
#include "core/types/Exceptions.h"

#include "tests/support/DatabaseTest.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

class DireitosTeste : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // The services work on the thread's default database.
        ASSERT_TRUE(TBaseDadosPadrao::BD()->Conectar(Conexao()));
        for (const char *t : {"SYS_USUARIO", "SYS_MODULO", "SYS_USUARIO_MODULO", "SYS_USUARIO_PERFIL"})
            TBaseDadosPadrao::BD()->CacheInvalidate(QString::fromLatin1(t));
    }
    void TearDown() override
    {
        TBaseDadosPadrao::BD()->Desconectar();
        DatabaseTest::TearDown();
    }
    void Exec(const QString &sql, const QVariantList &p = {}) { BD->ExecuteSQL(nullptr, sql, p); }
    void Modulo(int id, const QString &modulo, const QString &descricao, const QVariant &tipo = 1,
                const QVariant &grupo = 0, const QVariant &subgrupo = 0, const QString &sistema = QStringLiteral("[7]"),
                int permissaoModulo = 1, const QString &referencias = QString())
    {
        Exec(QStringLiteral("insert into SYS_MODULO (ID, MODULO, DESCRICAO, TIPO, GRUPO, SUBGRUPO, SISTEMA, "
                            "PERMISSAO_MODULO, PERMISSOES_REFERENCIADAS) values (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
             {id, modulo, descricao, tipo, grupo, subgrupo, sistema, permissaoModulo,
              referencias.isEmpty() ? QVariant() : QVariant(referencias)});
    }
    void Usuario(int id, const QString &nome, int tipo, const QVariant &perfil = QVariant())
    {
        // Every saved user stands for an employee of its own.
        Exec(QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_FUNCIONARIO, STATUS) values (?, ?, 'S', 0)"),
             {id + 1000, nome});
        Exec(QStringLiteral("insert into SYS_USUARIO (ID, NOME, STATUS, TIPO, FK_USUARIO_PERFIL, FK_FUNCIONARIO) "
                            "values (?, ?, 0, ?, ?, ?)"),
             {id, nome, tipo, perfil, id + 1000});
    }
    void Perfil(int id, const QString &descricao)
    {
        Exec(QStringLiteral("insert into SYS_USUARIO_PERFIL (ID, DESCRICAO) values (?, ?)"), {id, descricao});
    }
    void DireitoUsuario(int usuario, int modulo, int a, int n, int e, int x)
    {
        Exec(QStringLiteral("insert into SYS_USUARIO_MODULO (ID, FK_USUARIO, FK_MODULO, PERMISSAO, PERMISSAO_NOVO, "
                            "PERMISSAO_EDITAR, PERMISSAO_EXCLUIR) values (next value for GEN_SYS_USUARIO_MUDULO, ?, "
                            "?, ?, ?, ?, ?)"),
             {usuario, modulo, a, n, e, x});
    }
    void DireitoPerfil(int perfil, int modulo, int a, int n, int e, int x)
    {
        Exec(QStringLiteral("insert into SYS_USUARIO_PERFIL_ITEM (ID, FK_USUARIO_PERFIL, FK_MODULO, PERMISSAO, "
                            "PERMISSAO_NOVO, PERMISSAO_EDITAR, PERMISSAO_EXCLUIR) values (next value for "
                            "GEN_SYS_USUARIO_PERFIL_ITEM, ?, ?, ?, ?, ?, ?)"),
             {perfil, modulo, a, n, e, x});
    }
    // "a n e x" of every stored row of the owner, by module id: "1:0000 2:1111".
    QString Direitos(const char *tabela, const char *dono, int id)
    {
        std::unique_ptr<TAbsTransaction> tr(BD->GetNewAbsTransaction());
        std::unique_ptr<TAbsQuery> q(tr->GetNewAbsQuery());
        tr->StartTransaction();
        q->SQL().SetText(QStringLiteral("select FK_MODULO, PERMISSAO, PERMISSAO_NOVO, PERMISSAO_EDITAR, "
                                        "PERMISSAO_EXCLUIR from %1 where %2 = %3 order by FK_MODULO")
                             .arg(QString::fromLatin1(tabela), QString::fromLatin1(dono))
                             .arg(id));
        q->Open();
        QStringList r;
        for (q->First(); !q->Eof(); q->Next()) {
            QString d;
            for (int i = 1; i <= 4; ++i)
                d += q->Fields(i)->IsNull() ? QStringLiteral("-") : q->Fields(i)->AsString();
            r << q->Fields(0)->AsString() + u':' + d;
        }
        q->Close();
        tr->Commit();
        return r.join(u' ');
    }
    QString DireitosUsuario(int id) { return Direitos("SYS_USUARIO_MODULO", "FK_USUARIO", id); }
    QString DireitosPerfil(int id) { return Direitos("SYS_USUARIO_PERFIL_ITEM", "FK_USUARIO_PERFIL", id); }

    // The message of a refused step, empty when it went through.
    static QString Erro(const std::function<void()> &f)
    {
        try {
            f();
        } catch (const Exception &e) {
            return ExceptionMessage(e);
        }
        return {};
    }
};
