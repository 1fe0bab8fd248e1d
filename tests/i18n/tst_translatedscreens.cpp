// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "AppRig.h"
#include "RenderedScene.h"
#include "ShownTexts.h"
#include "app/Wayfinch.h"
#include "model/ModelLocator.h"
#include "view/base/Navigator.h"
#include "vo/DataPerson.h"
#include "vo/Record.h"
#include "vo/RecordList.h"

#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QtQml/QQmlExtensionPlugin>
#include <QtTest>

#include <memory>

Q_IMPORT_QML_PLUGIN(WayfinchPlugin)

using namespace Qt::StringLiterals;

namespace {

// A source text as the texts it shows: its placeholders stand for anything.
QRegularExpression shownAs(const QString &source)
{
    static const QRegularExpression placeholder(u"%(\\d|n)"_s);
    QStringList pieces = source.split(placeholder);
    for (QString &piece : pieces)
        piece = QRegularExpression::escape(piece);
    return QRegularExpression(QRegularExpression::anchoredPattern(pieces.join(u".+"_s)));
}

// The texts a language's translator wrote as they are in English ("OK",
// "Total", "Wayfinch %1"): marked as the same in that language.
QList<QRegularExpression> sameInTranslation(const QString &code)
{
    QFile file(QStringLiteral(WAYFINCH_I18N_DIR "/wayfinch_%1.ts").arg(code));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<QRegularExpression> same;
    QString source;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"source"_s)
            source = xml.readElementText();
        else if (xml.name() == u"translation"_s
                 && xml.readElementText(QXmlStreamReader::IncludeChildElements) == source)
            same.append(shownAs(source));
    }
    return same;
}

// Names and codes that are the same in every language: the agency's name,
// the demo catalogue's names, currency codes and the configured contacts.
const QSet<QString> kNames{u"KESTREL"_s, u"Indonesian Rupiah"_s, u"IDR"_s, u"VISA"_s, u"+62 361 755 880"_s,
                           u"reservations@wayfinch.example"_s, u"you@example.com"_s};

// A text with words in it; an amount in a currency ("IDR 0") has none.
bool hasWords(const QString &text)
{
    static const QRegularExpression letters(u"\\p{L}{2}"_s);
    static const QRegularExpression amount(u"^[A-Z]{3} [0-9.,]+$"_s);
    return letters.match(text).hasMatch() && !amount.match(text).hasMatch();
}

} // namespace

// Every screen drawn in each language: no text it shows is still the English
// one, unless its translation is the same word or it is a name or a code.
class TestTranslatedScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_rig.startServer());
        m_engine.addImportPath(u"qrc:/qt/qml"_s);
        QVERIFY(m_rig.startApp({AppRig::Startup::Initialized, AppRig::Settled::MasterData}));
        m_screens = m_rig.app()->screens()->screens();
        QVERIFY(!m_screens.isEmpty());
    }

    void cleanupTestCase() { m_rig.stopApp(); }

    void noScreenShowsEnglishLeft_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("screen");
        for (const QString &language : {u"id"_s, u"de"_s}) {
            for (const QString &screen : std::as_const(m_screens))
                QTest::newRow(qPrintable(language + u' ' + screen)) << language << screen;
        }
    }

    void noScreenShowsEnglishLeft()
    {
        QFETCH(QString, language);
        QFETCH(QString, screen);

        QVERIFY(m_rig.chooseLanguage(u"en"_s));
        const QSet<QString> english = shownTexts(screen);
        QVERIFY(!english.isEmpty());
        QVERIFY(m_rig.chooseLanguage(language));
        const QSet<QString> translated = shownTexts(screen);

        const QList<QRegularExpression> same = sameInTranslation(language);
        const auto markedSame = [&same](const QString &text) {
            return std::any_of(same.cbegin(), same.cend(),
                               [&text](const QRegularExpression &shown) { return shown.match(text).hasMatch(); });
        };
        QStringList left;
        for (const QString &text : translated) {
            if (english.contains(text) && hasWords(text) && !markedSame(text) && !kNames.contains(text))
                left << text;
        }
        QVERIFY2(left.isEmpty(), qPrintable(u"still in English: "_s + left.join(u" | "_s)));
    }

private:
    // The screen pushed as a screen pushes it, drawn, its texts read, popped.
    QSet<QString> shownTexts(const QString &screen)
    {
        Navigator *navigator = m_rig.app()->vn2();
        const QVariant data = QVariant::fromValue(Record::create());
        QObject *viewModel = navigator->pushView(screen, data);
        QQmlComponent component(&m_engine, navigator->drawingAt(navigator->depth() - 1));
        std::unique_ptr<QObject> drawing(component.createWithInitialProperties(
            {{u"navigator"_s, QVariant::fromValue(navigator)},
             {u"dataObject"_s, data},
             {u"viewModel"_s, QVariant::fromValue(viewModel)}}));
        const QSet<QString> texts = ShownTexts::of(qobject_cast<QQuickItem *>(drawing.get()));
        drawing.reset();
        navigator->popView();
        return texts;
    }

    AppRig m_rig;
    QQmlEngine m_engine;
    QStringList m_screens;
};

QTEST_MAIN(TestTranslatedScreens)
#include "tst_translatedscreens.moc"
