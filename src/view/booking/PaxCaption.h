// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QString>

// What a passenger category is called. The traveller reads the app's own
// words for adults, children and infants on every step, whatever language
// the server wrote its captions in; the stored party keeps the fixed English
// labels its record format asks for.
namespace PaxCaption {

// The caption shown for the category code ("A", "C", "I"); a category of
// another code keeps the server's label.
QString shown(const QString &code, const QString &serverLabel = QString());

// The label a stored traveller group carries: "Adults", "Child" or "Infant".
QString stored(const QString &code);

} // namespace PaxCaption
