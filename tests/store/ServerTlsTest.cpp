// The link to a server library on another machine is private unless its
// address says otherwise.
#include "StoreFixture.h"

#include "store/PgBackend.h"
#include "store/ServerAddress.h"

#include <QSqlQuery>

using namespace store;

TEST(ServerTls, anotherMachineIsReachedOnlyOverTls_unlessTheAddressSaysOtherwise) {
    if (!QSqlDatabase::isDriverAvailable("QPSQL")) GTEST_SKIP() << "Qt's PostgreSQL driver is not installed";
    struct Case {
        const char* url;
        const char* mode; // the sslmode the connection asks for; empty: none
    };
    const Case cases[] = {
        {"postgresql://crew@db.example/cables", "require"},
        {"postgresql://crew@127.0.0.2:5433/cables", "require"},
        {"postgresql://crew@[2001:db8::1]/cables", "require"},
        {"postgresql://crew@localhost/cables?hostaddr=10.0.0.5", "require"},
        {"postgresql://crew@localhost,db.example/cables", "require"},
        {"postgresql://crew@db.example/cables?sslmode=disable", "disable"},
        {"postgresql://crew@db.example/cables?sslmode=verify-full", "verify-full"},
        {"postgresql://crew@localhost/cables", ""},
        {"postgresql://crew@127.0.0.1/cables", ""},
        {"postgresql://crew@[::1]:5433/cables", ""},
        {"postgresql://crew@/cables?host=/run/postgresql", ""},
    };
    for (const Case& c : cases) {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QPSQL", "tls-rule");
            ASSERT_TRUE(PgBackend::configure(db, c.url).isEmpty());
            const QStringList modes = db.connectOptions().split(';').filter("sslmode=");
            EXPECT_EQ(modes, *c.mode ? QStringList{QStringLiteral("sslmode=") + c.mode} : QStringList())
                << c.url;
        }
        QSqlDatabase::removeDatabase("tls-rule");
    }
}

// Whatever the link, no secret of the connection reaches the program's files.
TEST(ServerTls, anAddressHoldingAPasswordOrAKeyPassphraseIsRefused) {
    for (const char* url :
         {"postgresql://crew:secret@db.example/cables", "postgresql://crew@db.example/cables?password=secret",
          "postgresql://crew@db.example/cables?sslmode=verify-full&sslpassword=secret"})
        EXPECT_TRUE(ServerAddress::refusal(url).contains("password")) << url;
    EXPECT_TRUE(ServerAddress::refusal("postgresql://crew@db.example/cables?sslmode=verify-full").isEmpty());
}

TEST(ServerTls, aServerOfferingNoTlsIsRefusedWithTheReason_andOneWithACertificateOfItsOwnConnects) {
    PgServer server(PgServer::Durability::Fast, "127.0.0.2");
    if (!server.available()) GTEST_SKIP() << server.unavailableReason().toStdString();
    const QString created = server.createDatabase();
    ASSERT_FALSE(created.isEmpty()) << server.error().toStdString();
    const QString url = QStringLiteral("postgresql://echolon@127.0.0.2:%1/%2")
                            .arg(server.port())
                            .arg(created.section('/', 3).section('?', 0, 0));
    TempHome home;
    Database library("ecl41_data", Schema::Kind::Library);
    library.setPath(url);
    try {
        library.connect();
        FAIL() << "connected in the clear";
    } catch (const StoreError& e) {
        const QString message = QString::fromUtf8(e.what());
        EXPECT_TRUE(message.contains("127.0.0.2") && message.contains("TLS") &&
                    message.contains("sslmode=disable"))
            << e.what();
    }
    EXPECT_FALSE(library.isConnected());

    library.setPath(url + "?sslmode=disable");
    ASSERT_NO_THROW(library.connect());
    library.disconnect();

    ASSERT_TRUE(server.offerTls()) << server.error().toStdString();
    library.setPath(url);
    ASSERT_NO_THROW(library.connect());
    QSqlQuery q(library.handle());
    ASSERT_TRUE(q.exec("SELECT ssl FROM pg_stat_ssl WHERE pid = pg_backend_pid()") && q.next());
    EXPECT_TRUE(q.value(0).toBool());
}
