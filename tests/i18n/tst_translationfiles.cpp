// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

namespace {

struct Entry
{
    QString context;
    QString source;
    bool numerus = false;
    bool finished = true;
    QStringList forms; // the one translation, or each plural form
};

QList<Entry> readTs(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return {};
    }
    QList<Entry> entries;
    QString context;
    Entry entry;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == u"translation"_s && entry.numerus)
            entries.append(entry);
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == u"name"_s) {
            context = xml.readElementText();
        } else if (name == u"message"_s) {
            entry = Entry{context, {}, xml.attributes().value(u"numerus"_s) == u"yes"_s, true, {}};
        } else if (name == u"source"_s) {
            entry.source = xml.readElementText();
        } else if (name == u"translation"_s) {
            // lupdate marks a text it added or whose source changed; "vanished" and
            // "obsolete" texts are no longer in the sources.
            entry.finished = !xml.attributes().hasAttribute(u"type"_s);
            if (!entry.numerus) {
                entry.forms = {xml.readElementText()};
                entries.append(entry);
            }
        } else if (name == u"numerusform"_s) {
            entry.forms.append(xml.readElementText());
        }
    }
    if (xml.hasError())
        *error = xml.errorString();
    return entries;
}

// The numbered and plural placeholders a text fills in.
QSet<QString> placeholders(const QString &text)
{
    static const QRegularExpression pattern(u"%(\\d|n)"_s);
    QSet<QString> found;
    for (const QRegularExpressionMatch &match : pattern.globalMatch(text))
        found.insert(match.captured());
    return found;
}

QString path(const char *language)
{
    return QStringLiteral(WAYFINCH_I18N_DIR "/wayfinch_%1.ts").arg(QLatin1String(language));
}

QSet<QString> keys(const QList<Entry> &entries, bool numerusOnly)
{
    QSet<QString> found;
    for (const Entry &entry : entries) {
        if (!numerusOnly || entry.numerus)
            found.insert(entry.context + u'\x1f' + entry.source);
    }
    return found;
}

} // namespace

// The translation sources as lupdate leaves them and the translator fills
// them: every text translated, with the placeholders its source fills.
class TestTranslationFiles : public QObject
{
    Q_OBJECT

private slots:
    void everyEntryIsFinished_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("pluralForms");
        QTest::addColumn<bool>("pluralsOnly");

        QTest::newRow("Bahasa Indonesia") << path("id") << 1 << false;
        QTest::newRow("German") << path("de") << 2 << false;
        // The language of the sources needs only its plural forms.
        QTest::newRow("English") << path("en") << 2 << true;
    }

    void everyEntryIsFinished()
    {
        QFETCH(QString, file);
        QFETCH(int, pluralForms);
        QFETCH(bool, pluralsOnly);

        QString error;
        const QList<Entry> entries = readTs(file, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(!entries.isEmpty());
        for (const Entry &entry : entries) {
            const QString where = entry.context + u": "_s + entry.source;
            QVERIFY2(entry.finished, qPrintable(u"not finished: "_s + where));
            QVERIFY2(!pluralsOnly || entry.numerus, qPrintable(u"not a plural: "_s + where));
            QCOMPARE(entry.forms.size(), entry.numerus ? pluralForms : 1);
            for (const QString &form : entry.forms) {
                QVERIFY2(!form.trimmed().isEmpty(), qPrintable(u"empty: "_s + where));
                QVERIFY2(placeholders(form) == placeholders(entry.source),
                         qPrintable(u"placeholders differ: "_s + where + u" -> "_s + form));
            }
        }
    }

    // One lupdate run writes every file: a text in one language's file and
    // not in another's is a file left behind.
    void theFilesHoldTheSameTexts()
    {
        QString error;
        const QList<Entry> indonesian = readTs(path("id"), &error);
        const QList<Entry> german = readTs(path("de"), &error);
        const QList<Entry> english = readTs(path("en"), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(keys(german, false), keys(indonesian, false));
        QCOMPARE(keys(english, true), keys(german, true));
    }
};

QTEST_APPLESS_MAIN(TestTranslationFiles)
#include "tst_translationfiles.moc"
