// `echolon copy-library` run as a user runs it: a process without a display,
// between library files and databases of a private server.
#include "CleanProcess.h"
#include "store/Database.h"
#include "store/ServerAddress.h"
#include "store/SqliteReadConnection.h"
#include "support/PgServer.h"

#include <QCryptographicHash>
#include <QDir>
#include <QProcess>
#include <QSqlQuery>
#include <gtest/gtest.h>

namespace {

QByteArray digestOf(const QString& path) {
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// A library file whose rows are out of REC_ID order and hold what a copy
// could spoil: both extreme samples, a missing note, quotes in Cyrillic text,
// marks set and clear, fractions, a large number.
QString libraryIn(const CleanProcess& env, const QString& name) {
    const QString path = env.dir("HOME") + '/' + name;
    store::Database db("copy-test", store::Schema::Kind::Library);
    db.setPath(path);
    db.connect();
    const QString insert =
        "INSERT INTO master (REC_ID, BANK_NUM, MEMO, SCALE, SPEED, DATE, POINTS, DEVICE_TYPE, "
        "TIME_OUT, PICTURE, START_PLAN, NOTE) VALUES (?,?,?,?,?,?,?,?,?,?,?,?)";
    QByteArray window(8512, '\0');
    for (int i = 0; i < window.size(); ++i) window[i] = char(i * 7);
    window[512] = char(0x80);
    window[513] = char(0x7f);
    db.write("master", insert,
             {9, 1099511627776LL, "Муфта \"Север\", колодец 'А'", 62.5, "1,500", "08.12.2026 14:03", window,
              "KM-630 ver.1", 0.1, 1, 0.3, QVariant()});
    db.write("master", insert,
             {4, 0, "cable", 1000.0, "", "", QByteArray("\x80\x7f\0\x01", 4), "KM-41A1 ver.5", 2.5e-7, 0,
              -12.75, "dug at 4 m"});
    return path;
}

// Every row as the engine quotes it (blobs as hex), in table order.
QStringList rowsOf(const QString& path) {
    store::SqliteReadConnection connection(path);
    QSqlDatabase db = connection.db();
    EXPECT_TRUE(db.open());
    QStringList columns;
    QSqlQuery info(db);
    info.exec("PRAGMA table_info(master)");
    while (info.next()) columns << "quote(\"" + info.value(1).toString() + "\")";
    QStringList rows;
    QSqlQuery q(db);
    EXPECT_TRUE(q.exec("SELECT " + columns.join(" || '|' || ") + " FROM master ORDER BY rowid"));
    while (q.next()) rows << q.value(0).toString();
    return rows;
}

} // namespace

TEST(CopyLibraryCommand, aLibraryGoesToTheServerAndBackUnchangedAndNeverIntoAFilledOne) {
    PgServer& server = PgServer::shared();
    if (!server.available()) GTEST_SKIP() << server.unavailableReason().toStdString();
    const QString url = server.createDatabase();
    ASSERT_FALSE(url.isEmpty()) << server.error().toStdString();
    CleanProcess env;
    const QString original = libraryIn(env, "original.db");
    const QByteArray before = digestOf(original);
    const QStringList expected = rowsOf(original);
    ASSERT_EQ(expected.size(), 2);
    ASSERT_TRUE(expected[0].contains("'Муфта \"Север\", колодец ''А'''")) << expected[0].toStdString();

    const Finished up = env.run("echolon", {"copy-library", "--from", original, "--to", url});
    ASSERT_TRUE(up.ended);
    ASSERT_EQ(up.exitCode, 0) << up.err.toStdString();
    EXPECT_EQ(up.out.trimmed(),
              QString("Copied 2 waveforms from %1 to %2.")
                  .arg(QDir::toNativeSeparators(original), store::ServerAddress::describe(url)));

    const QString back = env.dir("HOME") + "/back.db";
    const Finished down = env.run("echolon", {"copy-library", "--from", url, "--to", back});
    ASSERT_EQ(down.exitCode, 0) << down.err.toStdString();
    EXPECT_EQ(rowsOf(back), expected);
    EXPECT_EQ(digestOf(original), before) << "the source is only read";

    const Finished again = env.run("echolon", {"copy-library", "--from", original, "--to", url});
    EXPECT_EQ(again.exitCode, 1);
    EXPECT_TRUE(again.err.contains("already holds waveforms (2 of them)")) << again.err.toStdString();
    const QString twice = env.dir("HOME") + "/twice.db";
    ASSERT_EQ(env.run("echolon", {"copy-library", "--from", url, "--to", twice}).exitCode, 0);
    EXPECT_EQ(rowsOf(twice), expected) << "the refused copy added nothing";
}

TEST(CopyLibraryCommand, aFailedCopyLeavesTheTargetAsItWas) {
    CleanProcess env;
    const QString source = libraryIn(env, "source.db");
    const QString filled = libraryIn(env, "filled.db");
    const QByteArray filledBefore = digestOf(filled);
    const Finished refused = env.run("echolon", {"copy-library", "--from", source, "--to", filled});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.err.contains("Nothing was copied from " + QDir::toNativeSeparators(source)))
        << refused.err.toStdString();
    EXPECT_EQ(digestOf(filled), filledBefore);

    {
        store::Database db("copy-test", store::Schema::Kind::Library);
        db.setPath(source);
        db.connect();
        db.write("master", "INSERT INTO master (REC_ID, NAKOPL) VALUES (5, 'many')", {});
    }
    const QString fresh = env.dir("HOME") + "/fresh.db";
    const Finished bad = env.run("echolon", {"copy-library", "--from", source, "--to", fresh});
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_TRUE(bad.err.contains("waveform No 5") && bad.err.contains("NAKOPL")) << bad.err.toStdString();
    EXPECT_FALSE(QFile::exists(fresh)) << "no half-filled file is left";

    // Values the copy would change: refused, each named by its waveform and field.
    const std::pair<const char*, const char*> changed[] = {
        {"INSERT INTO master (REC_ID, MEMO) VALUES (6, CAST(X'426164FF' AS TEXT))", "MEMO"},
        {"INSERT INTO master (REC_ID, BANK_NUM) VALUES (7, 2.5)", "BANK_NUM"},
        {"INSERT INTO master (REC_ID, SCALE) VALUES (8, 9e999)", "SCALE"},
        {"INSERT INTO master (REC_ID, POINTS) VALUES (9, 'no samples')", "POINTS"}};
    int n = 0;
    for (const auto& [insert, field] : changed) {
        const QString odd = libraryIn(env, QStringLiteral("odd%1.db").arg(++n));
        {
            store::Database db("copy-test", store::Schema::Kind::Library);
            db.setPath(odd);
            db.connect();
            db.write("master", insert, {});
        }
        const Finished f = env.run("echolon", {"copy-library", "--from", odd, "--to", fresh});
        EXPECT_EQ(f.exitCode, 1) << field;
        EXPECT_TRUE(f.err.contains(QStringLiteral("waveform No %1").arg(n + 5)) && f.err.contains(field))
            << f.err.toStdString();
        EXPECT_FALSE(QFile::exists(fresh)) << field;
    }

    const QString withPassword = "postgresql://crew:secret@localhost/lib";
    const Finished password = env.run("echolon", {"copy-library", "--from", source, "--to", withPassword});
    EXPECT_EQ(password.exitCode, 1);
    EXPECT_TRUE(password.err.contains(store::ServerAddress::refusal(withPassword)))
        << password.err.toStdString();

    for (const QStringList& args : {QStringList{"copy-library", "--from", source},
                                    QStringList{"copy-library", "--to", fresh, "--format", "csv"},
                                    QStringList{"--from", source, "--to", fresh}}) {
        const Finished f = env.run("echolon", args);
        EXPECT_EQ(f.exitCode, 2) << args.join(' ').toStdString();
        EXPECT_TRUE(f.err.contains("Usage:")) << f.err.toStdString();
    }
    EXPECT_FALSE(QFile::exists(fresh));
}

// On a disk that fills up (a small file system of its own, where the
// machine lets a user mount one): the copy and the export say so in those
// words, and neither leaves a part of its file behind.
TEST(CopyLibraryCommand, onAFullDiskTheCopyAndTheExportSaySo_andLeaveNothing) {
    CleanProcess env;
    const QString home = env.dir("HOME") + "/folder";
    QDir().mkpath(home + "/Data");
    const QString library = home + "/Data/ecl41_data.db";
    ASSERT_EQ(env.run("echolon-library-writer", {library, "100", "wave"}).exitCode, 0);
    const QString small = env.dir("HOME") + "/small";
    const QString script =
        "mkdir -p \"$1\" && mount -t tmpfs -o size=96k none \"$1\" || exit 77\n"
        "\"$2\" --lang described copy-library --from \"$3\" --to \"$1/copy.db\"; echo \"copy=$?\"\n"
        "\"$2\" --lang described export --home \"$4\" --all --format json --out \"$1/all.json\"; echo "
        "\"export=$?\"\n"
        "ls -A \"$1\" | sed 's/^/left:/'\n";
    QProcess p;
    p.setProcessEnvironment(env.environment());
    p.start("unshare",
            {"-rm", "sh", "-c", script, "sh", small, CleanProcess::binary("echolon"), library, home});
    if (!p.waitForStarted()) GTEST_SKIP() << "no unshare here";
    ASSERT_TRUE(p.waitForFinished(60000));
    const QString out = QString::fromLocal8Bit(p.readAllStandardOutput());
    const QString err = QString::fromLocal8Bit(p.readAllStandardError());
    if (p.exitCode() == 77 || out.isEmpty())
        GTEST_SKIP() << "no file system of its own can be mounted here: " << err.toStdString();
    EXPECT_TRUE(out.contains("copy=1") && out.contains("export=1")) << out.toStdString();
    EXPECT_EQ(err.count("the disk holding " + small + " is full"), 2) << err.toStdString();
    EXPECT_FALSE(out.contains("left:")) << out.toStdString();
}
