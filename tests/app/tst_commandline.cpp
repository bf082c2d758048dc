// Where the company is: the command line, the workstation's Punchwell.conf, Employee.mdb; and the
// program's answers on a terminal, which need no display.
#include "app/commandtext.h"
#include "app/options.h"
#include "db/database.h"
#include "messages/errortext.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using pw::CommandLine;

namespace {

void write(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

} // namespace

class tst_commandline : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void parse_data();
    void parse();
    void firstGivenWins_data();
    void firstGivenWins();
    void configFile_data();
    void configFile();
    void idleLogoff_data();
    void idleLogoff();
    void onATerminal_data();
    void onATerminal();
    void addressesNeverShowASecret_data();
    void addressesNeverShowASecret();
};

void tst_commandline::parse_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("database");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("error");
    const int run = int(CommandLine::Mode::Run), copy = int(CommandLine::Mode::Copy), help = int(CommandLine::Mode::Help),
              wrong = int(CommandLine::Mode::Wrong);
    const QString uri = QStringLiteral("postgresql://clock@db:5432/acme?sslmode=require");
    QTest::newRow("nothing") << QStringList{} << run << "" << "" << "" << "";
    QTest::newRow("database") << QStringList{"--database", uri} << run << uri << "" << "" << "";
    QTest::newRow("database=") << QStringList{"--database=" + uri} << run << uri << "" << "" << "";
    QTest::newRow("a file") << QStringList{"--database", "other.mdb"} << run << "other.mdb" << "" << "" << "";
    QTest::newRow("copy") << QStringList{"--copy-company", "a.mdb", uri} << copy << "" << "a.mdb" << uri << "";
    QTest::newRow("help") << QStringList{"--help"} << help << "" << "" << "" << "";
    QTest::newRow("help wins") << QStringList{"--database", uri, "-h"} << help << uri << "" << "" << "";
    QTest::newRow("database without a location") << QStringList{"--database"} << wrong << "" << "" << ""
                                                  << "--database needs a location";
    QTest::newRow("empty location") << QStringList{"--database="} << wrong << "" << "" << "" << "--database needs a location";
    QTest::newRow("database twice") << QStringList{"--database", "a", "--database", "b"} << wrong << "" << "" << ""
                                    << "--database is given twice";
    QTest::newRow("copy with one location") << QStringList{"--copy-company", "a.mdb"} << wrong << "" << "" << ""
                                            << "--copy-company needs two locations";
    QTest::newRow("copy and database") << QStringList{"--copy-company", "a", "b", "--database", "c"} << wrong << "" << ""
                                       << "" << "--copy-company names both companies itself";
    QTest::newRow("abbreviated") << QStringList{"--data", uri} << wrong << "" << "" << "" << "unknown option --data";
    QTest::newRow("stray argument") << QStringList{uri} << wrong << "" << "" << "" << "unexpected argument";
}

void tst_commandline::parse()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, mode);
    QFETCH(QString, database);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, error);
    const CommandLine line = pw::parseCommandLine(arguments);
    QCOMPARE(int(line.mode), mode);
    const QString said = pw::CommandText::optionsFault(line.fault);
    QVERIFY2(error.isEmpty() ? !line.fault : said.startsWith(error), qPrintable(said));
    if (mode == int(CommandLine::Mode::Wrong))
        return;
    QCOMPARE(line.database, database);
    QCOMPARE(line.copyFrom, from);
    QCOMPARE(line.copyTo, to);
}

void tst_commandline::firstGivenWins_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QByteArray>("config"); // empty: no Punchwell.conf
    QTest::addColumn<QString>("chosen");    // a URI, or a path under the folder ("%DIR%/...")
    const QString uri = QStringLiteral("postgresql://clock@db/acme");
    QTest::newRow("nothing given") << "" << QByteArray() << "%DIR%/Employee.mdb";
    QTest::newRow("the file configured") << "" << QByteArray("[database]\nurl = postgresql://clock@db/acme\n") << uri;
    QTest::newRow("the option over the file") << "postgresql://other@db/x" << QByteArray("[database]\nurl = " + uri.toUtf8() + "\n")
                                              << "postgresql://other@db/x";
    QTest::newRow("a path in the option") << "sub/../co.mdb" << QByteArray() << "%DIR%/co.mdb";
    QTest::newRow("an absolute path") << "/srv/clock/Employee.mdb" << QByteArray() << "/srv/clock/Employee.mdb";
    QTest::newRow("a path in the file") << "" << QByteArray("[database]\nurl=backup.mdb") << "%DIR%/backup.mdb";
    QTest::newRow("no url in the file") << "" << QByteArray("[database]\n; url = postgresql://x@y/z\n") << "%DIR%/Employee.mdb";
    QTest::newRow("url of another group") << "" << QByteArray("[other]\nurl = postgresql://x@y/z\n") << "%DIR%/Employee.mdb";
}

void tst_commandline::firstGivenWins()
{
    QFETCH(QString, option);
    QFETCH(QByteArray, config);
    QFETCH(QString, chosen);
    QTemporaryDir dir;
    if (!config.isEmpty())
        write(dir.filePath(QStringLiteral("Punchwell.conf")), config);
    const pw::CompanyLocation location = pw::chooseLocation(option, dir.path());
    QVERIFY2(location.ok(), qPrintable(pw::CommandText::optionsFault(location.fault)));
    QCOMPARE(location.location, QString(chosen).replace(QStringLiteral("%DIR%"), dir.path()));
}

void tst_commandline::configFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("error");
    QTest::newRow("as written, commas and quotes kept")
        << QByteArray("# office\n[Database]\n  URL  =  postgresql://a@h1,h2/acme?options='-c x=1'  \n") << "postgresql://a@h1,h2/acme?options='-c x=1'"
        << "";
    QTest::newRow("Windows line ends") << QByteArray("[database]\r\nurl = postgresql://a@h/acme\r\n") << "postgresql://a@h/acme" << "";
    QTest::newRow("twice") << QByteArray("[database]\nurl = a\nurl = b\n") << "" << "gives url in [database] more than once";
    QTest::newRow("empty") << QByteArray("[database]\nurl =\n") << "" << "gives an empty url";
    QTest::newRow("not key = value") << QByteArray("[database]\npostgresql://a@h/acme\n") << "" << "line 2 of";
    QTest::newRow("a group not closed") << QByteArray("[database\nurl = x\n") << "" << "line 1 of";
    QTest::newRow("not UTF-8") << QByteArray("[database]\nurl = caf\xe9.mdb\n") << "" << "is not UTF-8 text";
    QTest::newRow("a password") << QByteArray("[database]\nurl = postgresql://a@h/acme\npassword = hunter2\n") << ""
                                << "line 3 of";
    QTest::newRow("a password in another group") << QByteArray("[login]\nPassword=hunter2\n") << "" << "holds the secret password";
    QTest::newRow("a key's passphrase, no '='") << QByteArray("[database]\nsslpassword: hunter2\n") << ""
                                                << "holds the secret sslpassword";
}

void tst_commandline::configFile()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, url);
    QFETCH(QString, error);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Punchwell.conf"));
    write(path, content);
    const pw::ConfigValue value = pw::readDatabaseUrl(path);
    QCOMPARE(value.value, url);
    const QString said = pw::CommandText::optionsFault(value.fault);
    QVERIFY2(said.contains(error) && said.isEmpty() == error.isEmpty(), qPrintable(said));
    QVERIFY2(!said.contains(QLatin1String("hunter2")), qPrintable(said));
    if (!error.isEmpty()) {
        // The start is refused with that reason, not sent to Employee.mdb.
        const pw::CompanyLocation location = pw::chooseLocation(QString(), dir.path());
        QVERIFY(!location.ok());
        QVERIFY(pw::CommandText::optionsFault(location.fault).contains(QDir::toNativeSeparators(path)));
    }
}

void tst_commandline::idleLogoff_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("seconds"); // 0: no idle logoff
    QTest::addColumn<QString>("error");
    const QByteArray head = "[database]\nurl = a.mdb\n[workstation]\n";
    const QString notSeconds = QStringLiteral("line 4 of %1: idle_logoff must be a whole number of seconds from 1 to 86400");
    QTest::newRow("not set") << head << 0 << "";
    QTest::newRow("set, in capitals") << QByteArray("[Workstation]\r\n IDLE_LOGOFF=45 \r\n") << 45 << "";
    QTest::newRow("in another group") << QByteArray("[database]\nidle_logoff = 90\n") << 0 << "";
    QTest::newRow("zero") << head + "idle_logoff = 0" << 0 << notSeconds + ", not \"0\"";
    QTest::newRow("a word") << head + "idle_logoff = soon" << 0 << notSeconds + ", not \"soon\"";
    QTest::newRow("more than a day") << head + "idle_logoff = 86401" << 0 << notSeconds;
    QTest::newRow("twice") << head + "idle_logoff = 6\nidle_logoff = 9" << 0 << "gives idle_logoff in [workstation] more than once";
}

// A value that says something else stops the start, as every fault of the file does.
void tst_commandline::idleLogoff()
{
    QFETCH(QByteArray, content);
    QFETCH(int, seconds);
    QFETCH(QString, error);
    QTemporaryDir dir;
    write(dir.filePath(QStringLiteral("Punchwell.conf")), content);
    const pw::WorkstationConfig config = pw::readConfig(dir.filePath(QStringLiteral("Punchwell.conf")));
    QCOMPARE(config.idleLogoffSeconds, seconds);
    const QString said = pw::CommandText::optionsFault(config.fault);
    QVERIFY2(said.contains(QString(error).replace(QStringLiteral("%1"), QDir::toNativeSeparators(config.fault.file)))
                 && said.isEmpty() == error.isEmpty(), qPrintable(said));
    QCOMPARE(pw::chooseLocation(QString(), dir.path()).ok(), error.isEmpty());
}

void tst_commandline::onATerminal_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    QTest::newRow("help") << QStringList{"--help"} << 0 << "Usage: punchwell [--database LOCATION]\n" << "";
    QTest::newRow("unknown option") << QStringList{"--colour"} << 2 << ""
                                    << "punchwell: unknown option --colour\nTry 'punchwell --help'.\n";
    QTest::newRow("copy without target") << QStringList{"--copy-company", "a.mdb"} << 2 << ""
                                         << "punchwell: --copy-company needs two locations: FROM and TO\n";
    QTest::newRow("journal without file") << QStringList{"--export-history"} << 2 << ""
                                          << "punchwell: --export-history needs the path of the file to write\n";
    QTest::newRow("journal of no company") << QStringList{"--database", "/nonexistent/Acme.mdb", "--export-history", "j.csv"}
                                           << 1 << "" << "punchwell: the journal was not exported: ";
}

void tst_commandline::onATerminal()
{
    // Without a display: a mode that made windows could not start on this platform.
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(PUNCHWELL), arguments);
    QVERIFY(p.waitForFinished(30000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), exitCode);
    const QString said = QString::fromLocal8Bit(p.readAllStandardOutput()), errors = QString::fromLocal8Bit(p.readAllStandardError());
    QVERIFY2(out.isEmpty() ? said.isEmpty() : said.startsWith(out), qPrintable(said));
    QVERIFY2(err.isEmpty() ? errors.isEmpty() : errors.startsWith(err), qPrintable(errors));
}

// An address that begins as a server's is refused as one when it is malformed (never taken for a
// file of that name), and no word of a refusal, in a box or on the terminal, shows a secret.
void tst_commandline::addressesNeverShowASecret_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("why");
    const QString malformed = QStringLiteral("not a well-formed server address");
    const QString password = QStringLiteral("holds a password");
    QTest::newRow("no slashes") << "postgresql:punchwell@acme" << malformed;
    QTest::newRow("one slash") << "postgres:/x" << malformed;
    QTest::newRow("letter case, no slashes") << "PostgreSQL:acme" << malformed;
    QTest::newRow("no slashes, a password") << "postgresql:bob:hunter2@acme" << password;
    QTest::newRow("in the user part") << "POSTGRES://bob:hunter2@db/acme" << password;
    QTest::newRow("in the user part, a bad port") << "postgresql://bob:hunter2@db:99999999/acme" << password;
    QTest::newRow("in the user part, a bad host") << "postgresql://bob:hunter2@bad host[/acme" << password;
    QTest::newRow("as a parameter") << "PostgreSQL://bob@db/acme?password=hunter2" << password;
    QTest::newRow("a key's passphrase") << "postgresql://bob@db/acme?sslmode=require&sslpassword=hunter2"
                                        << "holds the secret parameter sslpassword";
    QTest::newRow("a passphrase in capitals") << "postgresql://bob@db/acme?SSLPASSWORD=hunter2" << "not a connection parameter";
}

void tst_commandline::addressesNeverShowASecret()
{
    QFETCH(QString, address);
    QFETCH(QString, why);
    QTemporaryDir dir;
    const pw::CompanyLocation location = pw::chooseLocation(address, dir.path());
    QCOMPARE(location.location, address);
    const auto db = pw::Database::fromLocation(location.location);
    QVERIFY(db->isServer());
    const pw::DbError e = db->open();
    QCOMPARE(e.reason, pw::DbReason::AddressUnusable);
    const QString box = pw::ErrorText::startRefused(db->location(), e);
    QVERIFY2(box.contains(why), qPrintable(box));

    // On the terminal, as a copy's source.
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(dir.path());
    p.start(QStringLiteral(PUNCHWELL), {QStringLiteral("--copy-company"), address, QStringLiteral("copy.mdb")});
    QVERIFY(p.waitForFinished(30000));
    QVERIFY(p.exitCode() != 0);
    const QString terminal = QString::fromLocal8Bit(p.readAllStandardOutput() + p.readAllStandardError());
    QVERIFY2(terminal.contains(why), qPrintable(terminal));
    // A refused address names no place it did not reach, least of all "this computer".
    QVERIFY2(!terminal.contains(QLatin1String("this computer")), qPrintable(terminal));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("copy.mdb"))));
    for (const QString &said : {box, terminal}) {
        QVERIFY2(!said.contains(QLatin1String("hunter2")), qPrintable(said));
        QVERIFY2(!said.contains(address, Qt::CaseInsensitive), qPrintable(said));
    }
}

QTEST_GUILESS_MAIN(tst_commandline)
#include "tst_commandline.moc"
