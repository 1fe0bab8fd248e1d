// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "AppRig.h"
#include "RecordingPlatform.h"
#include "app/Wayfinch.h"
#include "view/base/Navigator.h"
#include "view/base/ScreenNames.h"
#include "view/more/contact/ContactUsViewModel.h"

#include <QProcessEnvironment>
#include <QtTest>

using namespace Qt::StringLiterals;

// The contact screen pushed from the More screen: what it hands the device
// for the configured telephone and e-mail, tap by tap.
class TestContactFlow : public QObject
{
    Q_OBJECT

private slots:
    // The device outlives the app of each test, so its list is emptied here; otherwise the URLs of
    // one row would count in the next.
    void init() { m_device.handoffs.clear(); }
    void cleanup() { m_rig.stopApp(); }

    void eachTapHandsOffOnce_data();
    void eachTapHandsOffOnce();
    void backReturnsToTheMoreScreen();

private:
    // The screen on the More tab, with the agency's values set as a
    // deployment sets them.
    ContactUsViewModel *open(const QString &phone, const QString &email);

    // Has to stay above m_rig, which is built with its address. Members are destroyed in reverse
    // order, so the device is still there while the rig goes.
    RecordingPlatform m_device;
    AppRig m_rig{&m_device};
};

ContactUsViewModel *TestContactFlow::open(const QString &phone, const QString &email)
{
    // Starts empty instead of from the system's environment, so variables set on the machine that
    // runs the test have no influence.
    QProcessEnvironment environment;
    environment.insert(QString::fromLatin1(Settings::CONTACT_PHONE.environment), phone);
    environment.insert(QString::fromLatin1(Settings::CONTACT_EMAIL.environment), email);
    // Read before the app starts and the screen is pushed, so the values are in place when the
    // screen asks for them.
    m_rig.settings()->readEnvironment(environment);
    if (!m_rig.startApp({.startup = AppRig::Startup::Bare, .tab = Shell::MORE_TAB}))
        return nullptr;
    return qobject_cast<ContactUsViewModel *>(m_rig.app()->vn4()->pushView(ScreenNames::ContactUsView));
}

void TestContactFlow::eachTapHandsOffOnce_data()
{
    QTest::addColumn<QString>("phone");
    QTest::addColumn<QString>("email");
    // What the device is handed, tap by tap: call, call, e-mail.
    QTest::addColumn<QStringList>("handoffs");

    // Spaces are escaped as %20, while the leading "+" of the number stays as it is.
    QTest::newRow("the agency's own") << u"+62 361 755 880"_s << u"reservations@wayfinch.example"_s
                                      << QStringList{u"tel:+62%20361%20755%20880"_s, u"tel:+62%20361%20755%20880"_s,
                                                     u"mailto:reservations@wayfinch.example"_s};
    // A setting cannot add a subject, a body or a fragment to the address.
    QTest::newRow("query and fragment marks") << u"+62 361#9"_s << u"desk@wayfinch.example?subject=Hi&body=x"_s
                                              << QStringList{u"tel:+62%20361%239"_s, u"tel:+62%20361%239"_s,
                                                             u"mailto:desk@wayfinch.example%3Fsubject=Hi&body=x"_s};
    QTest::newRow("spaces around") << u" +62 1 "_s << u" desk@wayfinch.example "_s
                                   << QStringList{u"tel:+62%201"_s, u"tel:+62%201"_s, u"mailto:desk@wayfinch.example"_s};
    // Two spaces are trimmed to nothing, so both values count as empty and the three taps hand
    // over nothing.
    QTest::newRow("no values") << QString() << u"  "_s << QStringList{};
}

void TestContactFlow::eachTapHandsOffOnce()
{
    QFETCH(QString, phone);
    QFETCH(QString, email);
    QFETCH(QStringList, handoffs);

    ContactUsViewModel *contact = open(phone, email);
    QVERIFY(contact);
    QCOMPARE(contact->phone(), phone.trimmed());
    QCOMPARE(contact->email(), email.trimmed());
    contact->callClick();
    contact->callClick();
    contact->emailClick();

    QStringList handed;
    for (const QUrl &url : m_device.handoffs) {
        // With "?" escaped as %3F the whole setting stays in the path. "=" and "&" may then stand
        // unescaped, as they separate nothing outside a query.
        QVERIFY(url.query().isEmpty() && url.fragment().isEmpty());
        // The encoded form is compared, as a decoded one could hide whether a character had been
        // escaped.
        handed << QString::fromLatin1(url.toEncoded());
    }
    QCOMPARE(handed, handoffs);
}

void TestContactFlow::backReturnsToTheMoreScreen()
{
    ContactUsViewModel *contact = open(u"+62 361 755 880"_s, u"reservations@wayfinch.example"_s);
    QVERIFY(contact);
    Navigator *more = m_rig.app()->vn4();
    // The More screen and the contact screen above it; going back leaves 1.
    QCOMPARE(more->depth(), 2);
    contact->backClick();
    QCOMPARE(more->depth(), 1);
    QCOMPARE(more->activeScreen(), ScreenNames::MoreView);
    QVERIFY(m_device.handoffs.isEmpty());
}

QTEST_MAIN(TestContactFlow)
#include "tst_contactflow.moc"
