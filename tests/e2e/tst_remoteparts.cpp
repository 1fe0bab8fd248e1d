// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "platform/FakeDevicePlatform.h"
#include "platform/HandoffRecorder.h"
#include "model/ModelLocator.h"
#include "remote/CardMask.h"
#include "remote/ItemPath.h"
#include "remote/ModelReport.h"
#include "remote/PictureFolder.h"
#include "remote/RemoteServer.h"
#include "remote/RemoteStartup.h"
#include "remote/SceneDriver.h"
#include "vo/DataPerson.h"
#include "vo/PaymentInfo.h"

#include <QDesktopServices>
#include <QGeoPositionInfoSource>
#include <QSignalSpy>
#include <QJsonDocument>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QtTest>

namespace {
// A small scene with what the screens are made of: a list of rows, named
// parts inside named parts, a hidden item, plain fields and a field with a
// delete button that shows while it has the focus.
const char *const kScene = R"(
import QtQuick
import QtQuick.Controls
Window {
    id: root
    width: 360; height: 560; visible: true
    property int clickedRow: -1
    property int clickedCell: -1
    property int edits: 0
    property int acceptedCount: 0
    property int deletes: 0
    Column {
        objectName: "form"
        Item {
            width: 10; height: 10
            Rectangle { objectName: "part"; width: 5; height: 5 }
        }
        Rectangle { objectName: "box"; width: 10; height: 10; Rectangle { objectName: "part"; width: 5; height: 5 } }
        Rectangle { objectName: "hidden"; visible: false; width: 10; height: 10 }
        TextField {
            objectName: "txtName"; width: 200
            onTextEdited: root.edits++
            onAccepted: root.acceptedCount++
        }
        Item {
            objectName: "txtSearch"; width: 300; height: 40
            TextField { id: inner; objectName: "txt"; width: 200; text: "Bali" }
            // Like a tappable image: tapping it leaves the focus in the field.
            Button {
                objectName: "btnDelete"; x: 210; width: 60; text: "x"
                focusPolicy: Qt.NoFocus
                visible: inner.activeFocus && inner.text.length > 0
                onClicked: { inner.text = ""; root.deletes++ }
            }
        }
        ListView {
            objectName: "list"
            width: 300; height: 200; clip: true
            cacheBuffer: 400
            // Margins, as real lists have them, lie beyond where positioning stops.
            topMargin: 16; bottomMargin: 24
            model: 200
            delegate: Rectangle {
                required property int index
                objectName: "row"; width: 300; height: 40
                Text { objectName: "lbl"; text: "Row " + index }
                TapHandler { onTapped: root.clickedRow = index }
            }
        }
        Flickable {
            objectName: "flick"
            width: 300; height: 120; clip: true
            contentHeight: cells.height
            Column {
                id: cells
                Repeater {
                    model: 20
                    Rectangle {
                        required property int index
                        objectName: "cell"; width: 300; height: 40
                        TapHandler { onTapped: root.clickedCell = index }
                    }
                }
            }
        }
    }
}
)";

// An invalid path matches nothing and so counts as 0, the same as a valid path without matches.
// Where that difference matters, check isValid() first.
int countOf(QQuickItem *root, const QString &path)
{
    return int(ItemPath::parse(path).match(root).size());
}
}

// The inspector's parts in this process: paths, the input it synthesizes,
// what it reports of the record, and where it may listen.
class TestRemoteParts : public QObject
{
    Q_OBJECT

private slots:
    // The scene is loaded once and shared by all tests. Field texts, scroll offsets and the
    // counters on the root window carry over, so several tests below depend on running in the
    // order they are declared.
    void initTestCase()
    {
        m_engine.loadData(kScene);
        QVERIFY(!m_engine.rootObjects().isEmpty());
        m_window = qobject_cast<QQuickWindow *>(m_engine.rootObjects().constFirst());
        QVERIFY(m_window);
        m_window->requestActivate();
        // Input and positions need a window that is really shown, so the driver is made only after
        // this wait.
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        m_driver = std::make_unique<SceneDriver>(m_window);
    }

    void pathsSelectVisibleItemsByName_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("count");

        // One part lies in the unnamed Item, the other in box.
        QTest::newRow("any depth") << "//part" << 2;
        // An unnamed item is looked through, but box has a name and stops the search. So the part
        // inside box is not counted here.
        QTest::newRow("direct child through unnamed items") << "//form/part" << 1;
        QTest::newRow("a named item ends a direct search") << "//form/box/part" << 1;
        QTest::newRow("chained") << "//box//part" << 1;
        QTest::newRow("nth match") << "//part[1]" << 1;
        // Indexes count from zero: the two parts are [0] and [1], and asking for [2] gives an
        // empty result, not an error.
        QTest::newRow("nth beyond the matches") << "//part[2]" << 0;
        QTest::newRow("hidden items never match") << "//hidden" << 0;
        // Only three cells of 40 fit the 120 high view, yet all 20 match. Visible means the item's
        // own visibility, not whether it is scrolled into view.
        QTest::newRow("cells of a flickable") << "//flick//cell" << 20;
        // The index picks one row out of all matches, and the rest of the path is searched inside
        // that row only.
        QTest::newRow("index then chain") << "//list//row[3]/lbl" << 1;
        QTest::newRow("no such name") << "//nothing" << 0;
    }

    void pathsSelectVisibleItemsByName()
    {
        QFETCH(QString, path);
        QFETCH(int, count);
        const ItemPath parsed = ItemPath::parse(path);
        QVERIFY2(parsed.isValid(), qPrintable(parsed.error()));
        QCOMPARE(countOf(m_driver->root(), path), count);
    }

    void pathsInTreeOrder()
    {
        // Matches come in the order of the item tree, which is what gives an index such as row[2]
        // a fixed meaning.
        const QList<QQuickItem *> rows = ItemPath::parse(QStringLiteral("//row//lbl")).match(m_driver->root());
        // Also guards the at() calls below, which need at least three labels.
        QVERIFY(rows.size() > 3);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(rows.at(i)->property("text").toString(), QStringLiteral("Row %1").arg(i));
        QCOMPARE(ItemPath::parse(QStringLiteral("//row[2]/lbl")).match(m_driver->root()).value(0),
                 rows.at(2));
    }

    void malformedPathsAreRefused_data()
    {
        // Each row breaks the path's grammar in one place, so a failure points at the rule that
        // was dropped.
        QTest::addColumn<QString>("path");
        QTest::newRow("empty") << "";
        QTest::newRow("no slash") << "row";
        QTest::newRow("no name") << "//";
        QTest::newRow("trailing slash") << "//row/";
        QTest::newRow("index not a number") << "//row[x]";
        QTest::newRow("negative index") << "//row[-1]";
        QTest::newRow("unclosed index") << "//row[1";
        QTest::newRow("text after index") << "//row[1]x";
    }

    void malformedPathsAreRefused()
    {
        QFETCH(QString, path);
        const ItemPath parsed = ItemPath::parse(path);
        QVERIFY(!parsed.isValid());
        QVERIFY(!parsed.error().isEmpty());
        // Matching with an invalid path is allowed and finds nothing, so a caller that skips the
        // check gets no stray item.
        QVERIFY(parsed.match(m_driver->root()).isEmpty());
    }

    void clickBringsAnItemIntoViewFirst()
    {
        QQuickItem *flick = ItemPath::parse(QStringLiteral("//flick")).match(m_driver->root()).value(0);
        QVERIFY(flick);
        // The offsets checked below count from the top, so no earlier test may leave this view
        // scrolled.
        QCOMPARE(flick->property("contentY").toDouble(), 0.0);
        // Cell 12 spans 480 to 520, out of sight in a view 120 high. The click has to scroll to
        // 520 - 120 = 400 before its tap can land on the cell.
        QQuickItem *cell = ItemPath::parse(QStringLiteral("//flick//cell[12]")).match(m_driver->root()).value(0);
        QVERIFY(cell);
        QString error;
        QVERIFY2(m_driver->click(cell, &error), qPrintable(error));
        QCOMPARE(m_window->property("clickedCell").toInt(), 12);
        // Just far enough for the whole cell: its bottom at the bottom of the view.
        QCOMPARE(flick->property("contentY").toDouble(), 13 * 40.0 - 120);

        // The way back up: cell 0 now lies above the view, and its top has to come to the top of
        // the view, offset 0.
        QQuickItem *first = ItemPath::parse(QStringLiteral("//flick//cell[0]")).match(m_driver->root()).value(0);
        QVERIFY(m_driver->click(first, &error));
        QCOMPARE(m_window->property("clickedCell").toInt(), 0);
        QCOMPARE(flick->property("contentY").toDouble(), 0.0);
    }

    void clickOnAListRow()
    {
        // Chosen by the row's own index property, the same value its tap handler reports, so the
        // check does not rest on the order in which the view made its rows.
        QQuickItem *row = nullptr;
        for (QQuickItem *candidate : ItemPath::parse(QStringLiteral("//list//row")).match(m_driver->root())) {
            if (candidate->property("index").toInt() == 2)
                row = candidate;
        }
        QVERIFY(row);
        QString error;
        QVERIFY2(m_driver->click(row, &error), qPrintable(error));
        QCOMPARE(m_window->property("clickedRow").toInt(), 2);
    }

    void scrollMovesAListToItsEndsAndToAnOffset()
    {
        QQuickItem *list = ItemPath::parse(QStringLiteral("//list")).match(m_driver->root()).value(0);
        QJsonObject position;
        QString error;
        QVERIFY2(m_driver->scroll(list, QStringLiteral("end"), &position, &error), qPrintable(error));
        QVERIFY(position.value(QStringLiteral("atYEnd")).toBool());
        QVERIFY(list->property("atYEnd").toBool());
        QCOMPARE(countOf(m_driver->root(), QStringLiteral("//row//lbl[0]")), 1);
        // A ListView makes its rows as they come near the view. A label reading "Row 199"
        // therefore exists only if the list was really moved to its end.
        bool lastRowMade = false;
        for (QQuickItem *label : ItemPath::parse(QStringLiteral("//list//lbl")).match(m_driver->root()))
            lastRowMade = lastRowMade || label->property("text") == QStringLiteral("Row 199");
        QVERIFY(lastRowMade);

        QVERIFY(m_driver->scroll(list, QStringLiteral("start"), &position, &error));
        QVERIFY(position.value(QStringLiteral("atYBeginning")).toBool());
        QVERIFY(m_driver->scroll(list, 120, &position, &error));
        // The start is the top margin's edge, 16 pixels above the first row.
        QCOMPARE(position.value(QStringLiteral("contentY")).toDouble(), 120.0 - 16);

        // A word other than the known ends is refused with a message, and so is an item that
        // cannot scroll.
        QVERIFY(!m_driver->scroll(list, QStringLiteral("middle"), &position, &error));
        QVERIFY(!error.isEmpty());
        QQuickItem *notAList = ItemPath::parse(QStringLiteral("//box")).match(m_driver->root()).value(0);
        QVERIFY(!m_driver->scroll(notAList, QStringLiteral("end"), &position, &error));
    }

    void typingSendsOneKeyPerCharacter()
    {
        QQuickItem *field = ItemPath::parse(QStringLiteral("//txtName")).match(m_driver->root()).value(0);
        QVERIFY(field);
        // Earlier edits may already have been counted, so only the difference is compared.
        const int editsBefore = m_window->property("edits").toInt();
        QString error;
        // Seven characters, with an accented letter, a space and symbols among them, so seven
        // edits are expected. Text put in as a whole would show fewer.
        const QString text = QStringLiteral("Añ b|~1");
        QVERIFY2(m_driver->type(field, text, &error), qPrintable(error));
        QCOMPARE(field->property("text").toString(), text);
        QCOMPARE(m_window->property("edits").toInt() - editsBefore, int(text.size()));

        // The key names no item: it goes to the field that typing left with the focus. The field's
        // accepted signal fires once for it.
        QVERIFY(m_driver->key(QStringLiteral("enter"), &error));
        QCOMPARE(m_window->property("acceptedCount").toInt(), 1);
        QVERIFY(!m_driver->key(QStringLiteral("hyperspace"), &error));
    }

    void clearUsesTheDeleteButtonWhereThereIsOne()
    {
        QQuickItem *search = ItemPath::parse(QStringLiteral("//txtSearch")).match(m_driver->root()).value(0);
        QQuickItem *inner = ItemPath::parse(QStringLiteral("//txtSearch/txt")).match(m_driver->root()).value(0);
        QVERIFY(search && inner);
        // The button shows only while the field has the focus and holds text. Clearing therefore
        // has to focus the inner field first, and an empty field here would leave no button to
        // press.
        QCOMPARE(inner->property("text").toString(), QStringLiteral("Bali"));
        QString error;
        QVERIFY2(m_driver->clear(search, &error), qPrintable(error));
        QCOMPARE(inner->property("text").toString(), QString());
        // Only the button's handler raises this counter, so 1 shows that the text went by way of
        // the button and was not simply overwritten.
        QCOMPARE(m_window->property("deletes").toInt(), 1);
    }

    void clearEmptiesAPlainFieldWithoutTypingIntoIt()
    {
        QQuickItem *field = ItemPath::parse(QStringLiteral("//txtName")).match(m_driver->root()).value(0);
        // The text comes from the typing test above. With an empty field the rest of this test
        // would prove nothing.
        QVERIFY(!field->property("text").toString().isEmpty());
        const int editsBefore = m_window->property("edits").toInt();
        QString error;
        QVERIFY(m_driver->clear(field, &error));
        QCOMPARE(field->property("text").toString(), QString());
        // TextField emits textEdited for user input, not when its text is set from code. An
        // unchanged count shows that no keys were sent.
        QCOMPARE(m_window->property("edits").toInt(), editsBefore);

        // A plain Rectangle holds no text, so both typing and clearing must report failure.
        QQuickItem *box = ItemPath::parse(QStringLiteral("//box")).match(m_driver->root()).value(0);
        QVERIFY(!m_driver->type(box, QStringLiteral("x"), &error));
        QVERIFY(!m_driver->clear(box, &error));
    }

    void cardNumberShowsItsLastFourDigitsOnly_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("shown");

        // Digits are shown only if at least one stays hidden. "12345" shows 2345 and hides the 1,
        // while "1234" would be shown whole and so gives nothing.
        QTest::newRow("sixteen digits") << "4111111111111111" << "1111";
        QTest::newRow("grouped") << "4111 1111 1111 1234" << "1234";
        QTest::newRow("five digits") << "12345" << "2345";
        QTest::newRow("four digits keep nothing back") << "1234" << "";
        QTest::newRow("empty") << "" << "";
    }

    void cardNumberShowsItsLastFourDigitsOnly()
    {
        QFETCH(QString, number);
        QFETCH(QString, shown);
        QCOMPARE(lastFourDigits(number), shown);
    }

    void modelNeverShowsTheCardNumberOrTheSecurityCode()
    {
        ModelLocator model;
        auto *person = new DataPerson;
        model.setDataPerson(person);
        person->setPersonInfo(QStringLiteral("Ms"), QStringLiteral("Ann"), QStringLiteral("Lee"),
                              QStringLiteral("+62 1"), QStringLiteral("+62 2"), QStringLiteral("ann@example.com"));
        // The number and the code are chosen so that neither turns up inside another value.
        // Finding either in the report's text can then only mean that it was passed on.
        person->setPaymentInfo(QStringLiteral("VISA"), QStringLiteral("4532015112830366"), QStringLiteral("12/29"),
                               QStringLiteral("9381"), QString(), QStringLiteral("Jl. Raya 1"),
                               QStringLiteral("Ubud"), QStringLiteral("Bali"), QStringLiteral("80571"),
                               QStringLiteral("Indonesia"));

        const QJsonObject report = modelOf(&model);
        // The search runs over the whole report as text, so the number is found under whatever key
        // it might appear, not just in paymentInfo.
        const QByteArray text = QJsonDocument(report).toJson(QJsonDocument::Compact);
        QVERIFY2(!text.contains("4532015112830366"), text.constData());
        QVERIFY2(!text.contains("9381"), text.constData());
        // A shortened number would get past the check for all sixteen digits, so its first eight
        // are looked for as well.
        QVERIFY(!text.contains("45320151"));
        const QJsonObject payment = report.value(QStringLiteral("paymentInfo")).toObject();
        QCOMPARE(payment.value(QStringLiteral("cardNumber")).toString(), QStringLiteral("0366"));
        QVERIFY(!payment.contains(QStringLiteral("cardIdNumber")));
        // A client may learn that a code is stored, but only as true or false.
        QCOMPARE(payment.value(QStringLiteral("hasCardIdNumber")).toBool(), true);
        // No call above passes "Ann Lee" as one string: it is put together from the first and last
        // name in the personal data.
        QCOMPARE(payment.value(QStringLiteral("cardHolderName")).toString(), QStringLiteral("Ann Lee"));
        QCOMPARE(report.value(QStringLiteral("personInfo")).toObject().value(QStringLiteral("email")).toString(),
                 QStringLiteral("ann@example.com"));
    }

    void listenAddresses_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("port");

        // A bare number is taken as a port on the IPv4 loopback address. Port 0 is valid and
        // leaves the choice of a free port to the system.
        QTest::newRow("port alone") << "0" << true << "127.0.0.1" << 0;
        QTest::newRow("a set port") << "5555" << true << "127.0.0.1" << 5555;
        QTest::newRow("IPv4 loopback") << "127.0.0.1:7" << true << "127.0.0.1" << 7;
        QTest::newRow("localhost") << "localhost:7" << true << "127.0.0.1" << 7;
        QTest::newRow("IPv6 loopback") << "[::1]:7" << true << "::1" << 7;
        QTest::newRow("anywhere in 127.0.0.0/8") << "127.45.6.254:7" << true << "127.45.6.254" << 7;
        QTest::newRow("localhost in capitals") << "LOCALHOST:7" << true << "127.0.0.1" << 7;
        QTest::newRow("IPv4 loopback shortened") << "127.1:7" << false << "" << 0;
        QTest::newRow("IPv4 loopback in octal") << "0177.0.0.1:7" << false << "" << 0;
        QTest::newRow("IPv4 part over 255") << "127.0.0.256:7" << false << "" << 0;
        // Without brackets it is unclear which colon starts the port. The two rows after it are
        // refused as well: of the IPv6 spellings here, only [::1] is taken.
        QTest::newRow("IPv6 loopback without brackets") << "::1:7" << false << "" << 0;
        QTest::newRow("IPv6 loopback written out") << "[0:0:0:0:0:0:0:1]:7" << false << "" << 0;
        QTest::newRow("IPv4 loopback mapped into IPv6") << "[::ffff:127.0.0.1]:7" << false << "" << 0;
        // The host name must be localhost as a whole, in capitals or not; a matching end is not
        // enough.
        QTest::newRow("a name that ends in localhost") << "evil.localhost:7" << false << "" << 0;
        // The wildcard addresses would listen on every network interface, not just on this
        // machine.
        QTest::newRow("every IPv4 address") << "0.0.0.0:0" << false << "" << 0;
        QTest::newRow("every IPv6 address") << "[::]:0" << false << "" << 0;
        QTest::newRow("a network address") << "192.0.2.7:0" << false << "" << 0;
        QTest::newRow("a host name") << "example.com:1" << false << "" << 0;
        // Ports end at 65535. A number cut down to 16 bits would turn 70000 into 4464, so the
        // range has to be checked before the conversion.
        QTest::newRow("port too large") << "70000" << false << "" << 0;
        QTest::newRow("not a port") << "abc" << false << "" << 0;
        QTest::newRow("port missing") << "127.0.0.1:" << false << "" << 0;
    }

    void listenAddresses()
    {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QFETCH(QString, address);
        QFETCH(int, port);

        QHostAddress parsedAddress;
        // Starts at 1 so that the rows expecting port 0 fail if the parser never writes the value.
        quint16 parsedPort = 1;
        QString error;
        QCOMPARE(RemoteStartup::parseListenAddress(text, &parsedAddress, &parsedPort, &error), accepted);
        // Address and port are compared for accepted texts only. In the refused rows those two
        // columns are just fillers.
        if (accepted) {
            QCOMPARE(parsedAddress, QHostAddress(address));
            QCOMPARE(int(parsedPort), port);
        } else {
            QVERIFY(!error.isEmpty());
        }
    }

    void serverListensOnLoopbackOnly()
    {
        RemoteContext context;
        context.window = m_window;
        // The server checks the address itself, apart from the parser tested above, so code that
        // calls listen() directly is held to the same rule.
        for (const QHostAddress &address : {QHostAddress(QHostAddress::Any), QHostAddress(QHostAddress::AnyIPv4),
                                            QHostAddress(QStringLiteral("192.0.2.7"))}) {
            RemoteServer server(context, RemoteStartup::newToken());
            QVERIFY2(!server.listen(address, 0), qPrintable(address.toString()));
            QVERIFY(server.errorString().contains(QStringLiteral("loopback")));
            // Port 0 means that the server is not listening.
            QCOMPARE(server.port(), quint16(0));
        }
        RemoteServer server(context, RemoteStartup::newToken());
        // Asked for port 0, the system picks a free one, which port() must then report instead of
        // the 0 passed in.
        QVERIFY2(server.listen(QHostAddress::LocalHost, 0), qPrintable(server.errorString()));
        QVERIFY(server.port() > 0);
    }

    void tokensAreComparedWhole_data()
    {
        QTest::addColumn<QByteArray>("given");
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<bool>("same");

        // The rows alter this token at its first character, at its last and in its length, so a
        // comparison that stops early or looks only at the common part fails on one of them.
        const QByteArray token = "0123456789abcdef0123456789abcdef";
        QTest::newRow("the token") << token << token << true;
        QTest::newRow("its first character wrong") << "x" + token.mid(1) << token << false;
        QTest::newRow("its last character wrong") << token.chopped(1) + "x" << token << false;
        QTest::newRow("cut short") << token.chopped(1) << token << false;
        QTest::newRow("one character more") << token + "0" << token << false;
        QTest::newRow("nothing given") << QByteArray() << token << false;
        // Two empty arrays are equal as bytes, yet the answer must be false: a server left without
        // a token must not accept a request that brings none.
        QTest::newRow("no token to compare with") << QByteArray() << QByteArray() << false;
    }

    void tokensAreComparedWhole()
    {
        QFETCH(QByteArray, given);
        QFETCH(QByteArray, expected);
        QFETCH(bool, same);
        QCOMPARE(RemoteServer::sameToken(given, expected), same);
    }

    void freshTokensAreLongAndDiffer()
    {
        const QByteArray first = RemoteStartup::newToken();
        QCOMPARE(first.size(), 32);
        QVERIFY(RemoteStartup::isUsableToken(first));
        QVERIFY(first != RemoteStartup::newToken());
        QVERIFY(!RemoteStartup::isUsableToken("short"));
        // The line break lies in the middle, so looking only at the start or the end of the token
        // would miss it.
        QVERIFY(!RemoteStartup::isUsableToken("sixteen chars\nand a line"));
    }

    void picturesStayInsideTheirFolder_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("resolved"); // below the folder; empty: refused

        QTest::newRow("a name") << "shot.png" << "shot.png";
        QTest::newRow("in a folder made for it") << "walk/one/shot.png" << "walk/one/shot.png";
        // The path is judged after ".." has been worked out: walk/../shot.png ends up as shot.png
        // in the folder itself.
        QTest::newRow("down and up, still inside") << "walk/../shot.png" << "shot.png";
        // The @ stands for the folder's absolute path, which is known only once the test has made
        // its temporary directory.
        QTest::newRow("an absolute path inside") << "@/abs.png" << "abs.png";
        QTest::newRow("up out of it") << "../shot.png" << "";
        // The name pictures-x begins with the folder's own name. A comparison of text prefixes
        // without a separator would take it for a path inside.
        QTest::newRow("up out of it and back in by name") << "../pictures-x/shot.png" << "";
        QTest::newRow("an absolute path elsewhere") << "/tmp/elsewhere-shot.png" << "";
        // Judged by its text this path is inside. It leaves the folder only through the link, so
        // links have to be followed before deciding.
        QTest::newRow("through a link to a folder outside") << "out/shot.png" << "";
        QTest::newRow("onto a link to a file outside") << "link.png" << "";
        QTest::newRow("the folder itself") << "." << "";
        QTest::newRow("onto a folder") << "walk" << "";
        // C file functions stop at a NUL and would write to shot.png instead. The string is put
        // together from parts because a plain literal would be cut at the same place.
        QTest::newRow("cut at a NUL") << QStringLiteral("shot.png") + QChar(0) + QStringLiteral("x") << "";
        // Control characters are legal in Unix file names but would disturb logs and terminals
        // that print them, so this row and the two after it are refused.
        QTest::newRow("a line end in the name") << "walk/two\nlines.png" << "";
        QTest::newRow("an escape in the name") << "shot\x1b[2J.png" << "";
        QTest::newRow("a delete in the name") << "shot\x7f.png" << "";
    }

    void picturesStayInsideTheirFolder()
    {
        QFETCH(QString, file);
        QFETCH(QString, resolved);

        // Each row gets a fresh directory, so nothing that one path creates can change the outcome
        // of the next.
        QTemporaryDir scratch;
        const QString root = scratch.filePath(QStringLiteral("pictures"));
        const QString outside = scratch.filePath(QStringLiteral("outside"));
        QVERIFY(QDir().mkpath(outside));
        PictureFolder folder;
        QVERIFY2(folder.open(root), qPrintable(folder.error()));
        // The folder did not exist before open(), which has to create it unreadable to the group
        // and to others.
        QVERIFY(!(QFileInfo(root).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup)));
        QVERIFY(QDir(root).mkpath(QStringLiteral("walk")));
        QVERIFY(QFile::link(outside, root + QStringLiteral("/out")));
        // The target file is never created, so the link dangles. An existence check that follows
        // links would report nothing there, although writing would create the file outside.
        QVERIFY(QFile::link(outside + QStringLiteral("/file.png"), root + QStringLiteral("/link.png")));
        file.replace(u'@', root);

        QString error;
        const QString path = folder.resolve(file, &error);
        if (resolved.isEmpty()) {
            QVERIFY2(path.isEmpty(), qPrintable(path));
            QVERIFY2(error.contains(QStringLiteral("refused")), qPrintable(error));
            // Since resolve() can create folders, a refusal must come before it touches the disk.
            // Neither the outside folder nor pictures-x may show a trace.
            QVERIFY(QDir(outside).isEmpty());
            QVERIFY(!QFileInfo::exists(scratch.filePath(QStringLiteral("pictures-x"))));
        } else {
            QCOMPARE(path, folder.path() + u'/' + resolved);
            // For walk/one/shot.png only walk was made above, so resolve() itself has to create
            // the missing folder one.
            QVERIFY(QFileInfo(path).dir().exists());
        }
    }

    void handOffsAreRecordedInOrderAndNotOpened()
    {
        // Counts what would really be opened and returns true, so a recorder that passed calls on
        // would look successful and be caught only by the count.
        class NoDevice : public Platform
        {
        public:
            void exitApplication() override {}
            bool openUrl(const QUrl &) override
            {
                ++opened;
                return true;
            }
            int opened = 0;
        } device;
        HandoffRecorder recorder(&device);
        QVERIFY(recorder.openUrl(QUrl(QStringLiteral("tel:+62361755880"))));
        // What QML hands over goes through the desktop services.
        QVERIFY(QDesktopServices::openUrl(QUrl(QStringLiteral("mailto:reservations@wayfinch.example?subject=Tour"))));
        QVERIFY(QDesktopServices::openUrl(QUrl(QStringLiteral("https://wayfinch.example/terms.html"))));
        // Both routes, the platform's openUrl and the desktop services, end up in one list in the
        // order of the calls.
        QCOMPARE(recorder.handoffs(),
                 (QList<QUrl>{QUrl(QStringLiteral("tel:+62361755880")),
                              QUrl(QStringLiteral("mailto:reservations@wayfinch.example?subject=Tour")),
                              QUrl(QStringLiteral("https://wayfinch.example/terms.html"))}));
        QCOMPARE(device.opened, 0);
    }

    void fakeDeviceFeedsItsPositionSources()
    {
        FakeDevicePlatform device;
        HandoffRecorder recorder(&device);
        device.setPosition(-8.5069, 115.2625, 2500);
        // Asked through the recorder, to show that it hands out the source of the device it wraps.
        // With no parent given, the unique_ptr is the owner.
        std::unique_ptr<QGeoPositionInfoSource> source(recorder.createPositionSource(nullptr));
        QVERIFY(source);
        // The spies have to exist before startUpdates(), or signals sent early would be lost.
        QSignalSpy updates(source.get(), &QGeoPositionInfoSource::positionUpdated);

        // A fix known before the start arrives after it, as from a real source.
        source->startUpdates();
        // Nothing may arrive inside startUpdates() itself. The fix comes from the event loop,
        // which runs during wait().
        QCOMPARE(updates.size(), 0);
        QVERIFY(updates.wait(5000));
        auto fix = updates.takeFirst().at(0).value<QGeoPositionInfo>();
        QCOMPARE(fix.coordinate().latitude(), -8.5069);
        QCOMPARE(fix.attribute(QGeoPositionInfo::HorizontalAccuracy), 2500.0);

        device.setPosition(-8.6, 115.1, 40);
        // Once updates run, a new position is delivered within setPosition(), so no wait is
        // needed. Taking each fix out of the spy keeps the next count starting at zero.
        QCOMPARE(updates.size(), 1);
        QCOMPARE(updates.takeFirst().at(0).value<QGeoPositionInfo>().attribute(QGeoPositionInfo::HorizontalAccuracy),
                 40.0);
        source->stopUpdates();
        device.setPosition(-8.7, 115.0, 10);
        // A stopped source stays quiet although the device still takes new positions.
        QCOMPARE(updates.size(), 0);
    }

    void fakeDeviceWithoutPermissionOrGeolocation()
    {
        FakeDevicePlatform device;
        // The position is set first, so the refused permission is the only thing that holds it
        // back.
        device.setPosition(-8.5, 115.2, 30);
        device.setGeolocation(Platform::Geolocation::Denied);
        std::unique_ptr<QGeoPositionInfoSource> source(device.createPositionSource(nullptr));
        QVERIFY(source);
        QSignalSpy updates(source.get(), &QGeoPositionInfoSource::positionUpdated);
        QSignalSpy errors(source.get(), &QGeoPositionInfoSource::errorOccurred);
        source->startUpdates();
        // The error can be read as soon as startUpdates() returns, while its signal follows from
        // the event loop.
        QCOMPARE(source->error(), QGeoPositionInfoSource::AccessError);
        QVERIFY(errors.wait(5000));
        device.setPosition(-8.6, 115.1, 30);
        QCOMPARE(updates.size(), 0);

        device.setGeolocation(Platform::Geolocation::Unsupported);
        // Denied still gives a source, one that reports an error; Unsupported gives none at all.
        // Callers have to handle the null pointer.
        QCOMPARE(device.createPositionSource(nullptr), nullptr);
        QVERIFY(!device.isCameraSupported() && !device.isGallerySupported());
        device.setCameraSupported(true);
        QVERIFY(device.isCameraSupported());
    }

private:
    QQmlApplicationEngine m_engine;
    // Belongs to the engine as its root object, so it must not be deleted here.
    QQuickWindow *m_window = nullptr;
    // Declared after the engine and so destroyed before it, while the window it drives still
    // exists.
    std::unique_ptr<SceneDriver> m_driver;
};

// Written out instead of using QTEST_MAIN because the style has to be set before any QML that
// imports Qt Quick Controls is loaded. The test object holds a QML engine, so it is made after the
// application and destroyed before it.
int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    TestRemoteParts test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_remoteparts.moc"
