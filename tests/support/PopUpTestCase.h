// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

// The test case of pop-ups on their own, without an application: each test
// opens its pop-ups over a manager of its own, as each application has one,
// made before the test and gone, with what the test left open, after it.
// A case derives from it instead of QObject; QtTest runs the init() and
// cleanup() it inherits.

#include "view/base/PopUpManager.h"

#include <QObject>

#include <memory>

class PopUpTestCase : public QObject
{
    Q_OBJECT

protected:
    PopUpManager *popUps() const { return m_popUps.get(); }

private slots:
    void init() { m_popUps = std::make_unique<PopUpManager>(); }
    void cleanup() { m_popUps.reset(); }

private:
    std::unique_ptr<PopUpManager> m_popUps;
};
