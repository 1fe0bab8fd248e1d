// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

using namespace Qt::StringLiterals;

// This build installed into a temporary prefix as `cmake --install` installs
// it, and what was installed run as a person runs it: --help and --version
// with no display at all.
class TestInstall : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before the data and test functions, and drops the remaining tests if
    // it fails. The later functions can therefore take a filled m_prefix for granted.
    void initTestCase();

    void installsInTheStandardPlaces_data();
    void installsInTheStandardPlaces();
    void iconsHaveTheirSizes_data();
    void iconsHaveTheirSizes();
    void theDesktopEntryAndTheRecordNameWhatWasInstalled();
    void theCopyrightAndTheRecordNameTheLicence();
    void theValidatorsPassWhatWasInstalled_data();
    void theValidatorsPassWhatWasInstalled();
    void answersWithoutADisplay_data();
    void answersWithoutADisplay();
    void theInspectorIsInOnlyWhenBuiltIn();

private:
    // What is left of a finished process. An exitCode of -1 means that there was no ordinary exit:
    // the program did not start, ran out of time or crashed.
    struct Run
    {
        int exitCode = -1;
        QString output;
        QString errors;
    };
    static Run run(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment);
    static QProcessEnvironment withoutDisplay();
    // Joins a path to the prefix without checking that it exists, so the caller has to look.
    QString installed(const QString &relative) const { return m_prefix.filePath(relative); }
    static QString appId() { return QStringLiteral(WAYFINCH_APP_ID); }

    // Owns the installation: the directory and what was installed into it are deleted when the
    // test object goes.
    QTemporaryDir m_prefix;
};

// Runs one program to its end and blocks meanwhile. A failure to run is handed back in the result
// and not asserted here, so that the calling test can show it together with the arguments it
// chose.
TestInstall::Run TestInstall::run(const QString &program, const QStringList &arguments,
                                  const QProcessEnvironment &environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    Run result;
    // The limit is two minutes. The wait also gives false when the program could not be started,
    // and in both cases exitCode stays at its initial -1.
    if (!process.waitForFinished(120000)) {
        process.kill();
        // Waits for the killed process to go, because a QProcess must not be destroyed while its
        // program is still running.
        process.waitForFinished();
        result.errors = u"did not finish: "_s + process.errorString();
        return result;
    }
    // After a crash exitCode() means nothing, so -1 stands in for it. Tests that compare with 0,
    // or ask for more than 0, then fail on a crash.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.output = QString::fromUtf8(process.readAllStandardOutput());
    result.errors += QString::fromUtf8(process.readAllStandardError());
    return result;
}

// No X server, no Wayland compositor and no platform chosen: a program that
// asked for a window here would stop with "could not connect to display".
QProcessEnvironment TestInstall::withoutDisplay()
{
    // Begins with the caller's environment and takes out just these three variables, so PATH and
    // library paths still reach the program.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString &name : {u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s, u"QT_QPA_PLATFORM"_s})
        environment.remove(name);
    return environment;
}

void TestInstall::initTestCase()
{
    QVERIFY(m_prefix.isValid());
    // Installs from the build directory as it stands: nothing is built here, so a stale build is
    // tested as a stale build. The prefix on the command line keeps the installation out of the
    // system's own directories.
    const Run install = run(QStringLiteral(WAYFINCH_CMAKE),
                            {u"--install"_s, QStringLiteral(WAYFINCH_BUILD_DIR), u"--prefix"_s, m_prefix.path()},
                            QProcessEnvironment::systemEnvironment());
    QVERIFY2(install.exitCode == 0, qPrintable(install.output + install.errors));
}

// One row for each file, with its path below the prefix and whether it must carry the execute bit.
// File names that hold the application ID are put together from appId().
void TestInstall::installsInTheStandardPlaces_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("executable");

    QTest::newRow("the app") << u"bin/wayfinch"_s << true;
    QTest::newRow("the demo server") << u"bin/wayfinch-demo-server"_s << true;
    QTest::newRow("the desktop entry") << u"share/applications/%1.desktop"_s.arg(appId()) << false;
    QTest::newRow("the AppStream record") << u"share/metainfo/%1.metainfo.xml"_s.arg(appId()) << false;
    QTest::newRow("the app's manual") << u"share/man/man1/wayfinch.1.gz"_s << false;
    QTest::newRow("the server's manual") << u"share/man/man1/wayfinch-demo-server.1.gz"_s << false;
    QTest::newRow("the copyright") << u"share/doc/wayfinch/copyright"_s << false;
}

void TestInstall::installsInTheStandardPlaces()
{
    QFETCH(QString, path);
    QFETCH(bool, executable);

    const QFileInfo file(installed(path));
    QVERIFY2(file.isFile(), qPrintable(path));
    QVERIFY(file.size() > 0);
    // Compared in both directions: a program without the execute bit fails, and so does a manual
    // or a desktop entry that has one.
    QCOMPARE(file.isExecutable(), executable);
}

// Makes one PNG row for each size in WAYFINCH_ICON_SIZES, a list separated by blanks, and one SVG
// row. An entry "48" gives the row "48x48", the directory hicolor/48x48/apps and an expected size
// of 48 by 48 pixels.
void TestInstall::iconsHaveTheirSizes_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QSize>("size");

    const QStringList sizes = QStringLiteral(WAYFINCH_ICON_SIZES).split(u' ', Qt::SkipEmptyParts);
    // With an empty list only the SVG row would be left and the test would pass without looking at
    // a single PNG.
    QVERIFY(!sizes.isEmpty());
    for (const QString &side : sizes) {
        const int pixels = side.toInt();
        QTest::addRow("%dx%d", pixels, pixels)
            << u"share/icons/hicolor/%1x%1/apps/%2.png"_s.arg(side, appId()) << QByteArray("png")
            << QSize(pixels, pixels);
    }
    // A scalable icon has no pixels of its own. The size expected here is the default one that the
    // SVG reader derives from the drawing, and reading it needs Qt's SVG image plugin at run time.
    QTest::newRow("scalable") << u"share/icons/hicolor/scalable/apps/%1.svg"_s.arg(appId()) << QByteArray("svg")
                              << QSize(256, 256);
}

void TestInstall::iconsHaveTheirSizes()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, format);
    QFETCH(QSize, size);

    QImageReader reader(installed(path));
    // Asked first, because format() and size() have nothing useful to say about a file that cannot
    // be read, while errorString() gives the reason.
    QVERIFY2(reader.canRead(), qPrintable(path + u": "_s + reader.errorString()));
    QCOMPARE(reader.format(), format);
    // The size inside the image is compared, so an icon that was put into the directory of another
    // size is found out.
    QCOMPARE(reader.size(), size);
}

// Follows the references from one installed file to the next: from the desktop entry to the
// program and the icon, and from the AppStream record back to the desktop entry.
void TestInstall::theDesktopEntryAndTheRecordNameWhatWasInstalled()
{
    QFile entry(installed(u"share/applications/%1.desktop"_s.arg(appId())));
    QVERIFY(entry.open(QIODevice::ReadOnly | QIODevice::Text));
    // One flat table for the whole entry. Group headings are not kept, so a key that occurs again
    // in a later group replaces the earlier value.
    QHash<QString, QString> keys;
    for (const QByteArray &line : entry.readAll().split('\n')) {
        const qsizetype equals = line.indexOf('=');
        // Above zero leaves out lines without an equals sign, where indexOf() gives -1, and lines
        // that begin with one. The split is at the first sign: "Name=a=b" becomes the key "Name"
        // with the value "a=b".
        if (equals > 0)
            keys.insert(QString::fromUtf8(line.left(equals)), QString::fromUtf8(line.mid(equals + 1)));
    }
    // The menu starts the program on the PATH the package puts it on, and
    // finds the icon by the name it was installed under.
    const QString program = keys.value(u"Exec"_s).section(u' ', 0, 0);
    // Only the first word of Exec is the program: "wayfinch %U" would give "wayfinch", which is
    // then looked for in bin.
    QVERIFY2(QFileInfo(installed(u"bin/"_s + program)).isExecutable(), qPrintable(program));
    const QString icon = keys.value(u"Icon"_s);
    QVERIFY(QFileInfo::exists(installed(u"share/icons/hicolor/scalable/apps/%1.svg"_s.arg(icon))));

    QFile record(installed(u"share/metainfo/%1.metainfo.xml"_s.arg(appId())));
    QVERIFY(record.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&record);
    QString launchable;
    QStringList releases;
    // The loop ends at the end of the document and also at the first XML error, which is why
    // hasError() is asked after it.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        // readElementText() moves the reader on to the closing tag. With several launchable
        // elements the last one is kept, while releases are collected in document order.
        if (xml.name() == u"launchable")
            launchable = xml.readElementText();
        else if (xml.name() == u"release")
            releases << xml.attributes().value(u"version"_s).toString();
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QVERIFY(QFileInfo::exists(installed(u"share/applications/"_s + launchable)));
    // The first release listed has to be the version being built, so raising the project version
    // calls for a new entry at the top of the record. value(0) gives an empty string when there is
    // no release, where first() would stop the test program.
    QCOMPARE(releases.value(0), QStringLiteral(WAYFINCH_PROJECT_VERSION));
}

void TestInstall::theCopyrightAndTheRecordNameTheLicence()
{
    // The machine-readable copyright file: the whole program under Apache-2.0,
    // every stanza naming a licence that the file also spells out.
    QFile copyright(installed(u"share/doc/wayfinch/copyright"_s));
    QVERIFY(copyright.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString text = QString::fromUtf8(copyright.readAll());
    QVERIFY(text.startsWith(u"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"_s));
    // The three lines must follow each other directly. MultilineOption lets ^ and $ match at each
    // line and not just at the ends of the text, and the asterisk is escaped because it is meant
    // literally.
    const QRegularExpression wholeTree(u"^Files: \\*\nCopyright: [^\n]+\nLicense: Apache-2.0$"_s,
                                       QRegularExpression::MultilineOption);
    QVERIFY2(wholeTree.match(text).hasMatch(), qPrintable(text));
    // \S+ takes a licence name of one word that fills the rest of the line. A line with further
    // words after the name does not match and enters neither set.
    const QRegularExpression licenceLine(u"^License: (\\S+)$"_s, QRegularExpression::MultilineOption);
    QSet<QString> named;
    QSet<QString> spelledOut;
    for (const QRegularExpressionMatch &line : licenceLine.globalMatch(text)) {
        // A stanza's licence line is followed by its next field; a stand-alone
        // licence paragraph by the licence's text, indented.
        const qsizetype after = line.capturedEnd();
        // capturedEnd() stands before the line break. "License: Apache-2.0" followed by an
        // indented line therefore counts as spelled out, and followed by an empty line or a new
        // field as named.
        const bool hasText = text.mid(after, 2) == u"\n "_s;
        (hasText ? spelledOut : named).insert(line.captured(1));
    }
    // Keeps the loop below from passing on an empty set, with no licence looked up at all.
    QVERIFY(named.contains(u"Apache-2.0"_s));
    for (const QString &licence : std::as_const(named))
        QVERIFY2(spelledOut.contains(licence), qPrintable(licence));
    QVERIFY(!text.contains(u"proprietary"_s, Qt::CaseInsensitive));

    QFile record(installed(u"share/metainfo/%1.metainfo.xml"_s.arg(appId())));
    QVERIFY(record.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&record);
    QString projectLicence;
    while (!xml.atEnd()) {
        // A record without this element leaves projectLicence empty, and the comparison after the
        // loop fails.
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"project_license")
            projectLicence = xml.readElementText();
    }
    QCOMPARE(projectLicence, u"Apache-2.0"_s);
}

// The programs come from the build's configuration and the files from the prefix. installed() can
// be used here because initTestCase() has run before the data functions are called.
void TestInstall::theValidatorsPassWhatWasInstalled_data()
{
    QTest::addColumn<QString>("validator");
    QTest::addColumn<QStringList>("arguments");

    QTest::newRow("desktop entry") << QStringLiteral(WAYFINCH_DESKTOP_FILE_VALIDATE)
                                   << QStringList{installed(u"share/applications/%1.desktop"_s.arg(appId()))};
    // --no-net keeps appstreamcli from checking web addresses, so the result does not hang on a
    // network connection.
    QTest::newRow("AppStream record")
        << QStringLiteral(WAYFINCH_APPSTREAMCLI)
        << QStringList{u"validate"_s, u"--no-net"_s,
                       installed(u"share/metainfo/%1.metainfo.xml"_s.arg(appId()))};
}

void TestInstall::theValidatorsPassWhatWasInstalled()
{
    QFETCH(QString, validator);
    QFETCH(QStringList, arguments);

    // A validator that was not found is a failure and not a skip, so these checks cannot drop out
    // unnoticed.
    QVERIFY2(!validator.isEmpty(), "desktop-file-utils and appstream are needed (scripts/setup.sh installs them); "
                                   "configure again once they are there");
    const Run check = run(validator, arguments, QProcessEnvironment::systemEnvironment());
    QVERIFY2(check.exitCode == 0, qPrintable(check.output + check.errors));
    // desktop-file-validate passes warnings with a zero exit; they count here.
    QVERIFY2(!check.output.contains(u"warning:"_s) && !check.errors.contains(u"warning:"_s),
             qPrintable(check.output + check.errors));
}

// Each pattern is matched against standard output alone. The dots in them also cross line breaks,
// by the option set in the test, so "Usage: .*--version" may span several lines.
void TestInstall::answersWithoutADisplay_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("pattern");

    // Escaped because a dot in a pattern matches any character: 1.2.0 would otherwise also accept
    // 1x2x0.
    const QString version = QRegularExpression::escape(QStringLiteral(WAYFINCH_PROJECT_VERSION));
    QTest::newRow("--help") << u"bin/wayfinch"_s << QStringList{u"--help"_s}
                            << u"^Usage: \\S*wayfinch \\[options\\]\\n.*\\n  --api-base <value> +Booking server"_s;
    QTest::newRow("-h") << u"bin/wayfinch"_s << QStringList{u"-h"_s} << u"^Usage: .*--version"_s;
    QTest::newRow("--version") << u"bin/wayfinch"_s << QStringList{u"--version"_s}
                               << u"^Wayfinch %1\\n$"_s.arg(version);
    // Here -v has to mean the version even after --verbose. The pattern is closed at both ends, so
    // no other output may come with the version line.
    QTest::newRow("-v after a setting") << u"bin/wayfinch"_s << QStringList{u"--verbose"_s, u"-v"_s}
                                        << u"^Wayfinch %1\\n$"_s.arg(version);
    QTest::newRow("server --help") << u"bin/wayfinch-demo-server"_s << QStringList{u"--help"_s}
                                   << u"^Usage: .*--port <N>"_s;
}

void TestInstall::answersWithoutADisplay()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(QString, pattern);

    const Run answer = run(installed(program), arguments, withoutDisplay());
    QVERIFY2(answer.exitCode == 0, qPrintable(answer.errors));
    const QRegularExpression expected(pattern, QRegularExpression::DotMatchesEverythingOption);
    // An invalid pattern matches nothing, and without this line the failure would look like a
    // wrong answer from the program.
    QVERIFY2(expected.isValid(), qPrintable(expected.errorString()));
    QVERIFY2(expected.match(answer.output).hasMatch(), qPrintable(answer.output));
}

// Whether the option should be there is settled when this test is compiled, so
// WAYFINCH_INSPECTOR_BUILT_IN must be the same for the test and the app.
void TestInstall::theInspectorIsInOnlyWhenBuiltIn()
{
    const QString program = installed(u"bin/wayfinch"_s);
    const Run help = run(program, {u"--help"_s}, withoutDisplay());
    QCOMPARE(help.exitCode, 0);
#ifdef WAYFINCH_INSPECTOR_BUILT_IN
    QVERIFY2(help.output.contains(u"--inspector"_s), qPrintable(help.output));
#else
    QVERIFY2(!help.output.contains(u"--inspector"_s), qPrintable(help.output));
    // Offscreen, so that the whole command line is read and judged.
    QProcessEnvironment offscreen = withoutDisplay();
    offscreen.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    const Run refused = run(program, {u"--inspector"_s, u"0"_s}, offscreen);
    // Above zero and not merely unequal: run() reports a crash or a timeout as -1, and neither
    // counts as a refusal.
    QVERIFY(refused.exitCode > 0);
    QVERIFY2(refused.errors.contains(u"Unknown option 'inspector'"_s), qPrintable(refused.errors));
#endif
}

// Only a QCoreApplication is made, so the test itself also runs on a machine without a display.
QTEST_GUILESS_MAIN(TestInstall)
#include "tst_install.moc"
