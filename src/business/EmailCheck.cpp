// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "business/EmailCheck.h"

#include <QStringList>

namespace {

// Checks the shape of an address by cutting it at its single at sign and testing the two halves
// separately, character by character on top of a shared ASCII test; no state is kept, and the
// first broken rule ends the check with false.
bool isAsciiLetterOrDigit(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

bool isNameCharacter(QChar c)
{
    static const QString symbols = QStringLiteral("!#$%&'*+-/=?^_`{|}~");
    return isAsciiLetterOrDigit(c) || symbols.contains(c);
}

// Letters beyond ASCII stand for internationalised domain names.
bool isLabelCharacter(QChar c)
{
    return isAsciiLetterOrDigit(c) || c == u'-' || (c.unicode() > 0x7f && c.isLetterOrNumber());
}

bool isValidName(const QString &name)
{
    if (name.isEmpty() || name.startsWith(u'.') || name.endsWith(u'.') || name.contains(QStringLiteral("..")))
        return false;
    // Dots pass freely here because the test above has already ruled out the misplaced ones.
    for (QChar c : name) {
        if (c != u'.' && !isNameCharacter(c))
            return false;
    }
    return true;
}

bool isValidDomain(const QString &domain)
{
    const QStringList labels = domain.split(u'.');
    if (labels.size() < 2)
        return false;
    // A leading, trailing or doubled dot shows up as an empty label: a..b splits into a, an empty
    // label and b, and fails.
    for (const QString &label : labels) {
        if (label.isEmpty() || label.startsWith(u'-') || label.endsWith(u'-'))
            return false;
        for (QChar c : label) {
            if (!isLabelCharacter(c))
                return false;
        }
    }
    return true;
}

} // namespace

bool EmailCheck::isValid(const QString &address)
{
    // With exactly one at sign, indexOf below cannot return -1.
    if (address.count(u'@') != 1)
        return false;
    const qsizetype at = address.indexOf(u'@');
    return isValidName(address.left(at)) && isValidDomain(address.mid(at + 1));
}
