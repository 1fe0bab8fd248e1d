// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "AppRig.h"
#include "app/Wayfinch.h"
#include "platform/FakeDevicePlatform.h"
#include "view/base/PopUpManager.h"
#include "view/component/SearchDatePopup.h"
#include "view/search/SearchViewModel.h"

#include <QtTest>

// The screens' "now" is the device's: a fake device set to another day,
// and moved on, is the day the search's dates start from.
class TestDeviceClock : public QObject
{
    Q_OBJECT

    FakeDevicePlatform m_device;
    AppRig m_rig{&m_device};

    // The start the search form's date pop-up opens with, with no period chosen.
    QDateTime searchStartsOn()
    {
        auto *search = AppRig::topScreen<SearchViewModel>(m_rig.app()->vn2());
        if (!search)
            return {};
        search->whenClick();
        SearchDatePopup *popUp = SearchDatePopup::chooser(m_rig.popUps());
        const QDateTime start = popUp ? popUp->dateStart() : QDateTime();
        m_rig.popUps()->closeAll();
        return start;
    }

private slots:
    void initTestCase() { QVERIFY(m_rig.startServer()); }
    void init() { QVERIFY(m_rig.startApp({.settled = AppRig::Settled::Currency, .tab = Wayfinch::SEARCH_TAB})); }
    void cleanup() { m_rig.stopApp(); }

    void theSearchStartsOnTheDevicesDay()
    {
        const QDateTime set(QDate(2031, 5, 10), QTime(9, 30));
        m_device.setNow(set);
        QCOMPARE(m_device.now(), set);
        QCOMPARE(searchStartsOn(), set);

        m_device.advanceTime(24 * 60 * 60 * 1000);
        QCOMPARE(m_device.now(), set.addDays(1));
        QCOMPARE(searchStartsOn(), set.addDays(1));
    }
};

QTEST_MAIN(TestDeviceClock)
#include "tst_deviceclock.moc"
