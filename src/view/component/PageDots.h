// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QVariantList>
#include <qqmlintegration.h>

// The page-indicator dots of a list that scrolls a page at a time: one dot
// per item in cells of CELL units along the paging direction, the dot of the
// current page filled. The current page follows the scroll position only
// when the list tells it (its items laid out, a touch scroll ended), so the
// dots settle with the page rather than flicker while it moves. The list
// pages along the direction its scroll policies allow.
class PageDots : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int count READ count WRITE setCount NOTIFY countChanged)
    Q_PROPERTY(Qt::ScrollBarPolicy horizontalScrollPolicy READ horizontalScrollPolicy
                   WRITE setHorizontalScrollPolicy NOTIFY horizontalChanged)
    Q_PROPERTY(Qt::ScrollBarPolicy verticalScrollPolicy READ verticalScrollPolicy
                   WRITE setVerticalScrollPolicy NOTIFY horizontalChanged)
    Q_PROPERTY(bool horizontal READ horizontal NOTIFY horizontalChanged)
    Q_PROPERTY(int currentPage READ currentPage NOTIFY currentPageChanged)
    // The list's size, and where in it the dots go.
    Q_PROPERTY(double listWidth READ listWidth WRITE setListWidth NOTIFY originChanged)
    Q_PROPERTY(double listHeight READ listHeight WRITE setListHeight NOTIFY originChanged)
    Q_PROPERTY(int originX READ originX NOTIFY originChanged)
    Q_PROPERTY(int originY READ originY NOTIFY originChanged)
    // Each dot's square in the list, in dot order.
    Q_PROPERTY(QVariantList dotRects READ dotRects NOTIFY originChanged)
    Q_PROPERTY(int cell READ cell CONSTANT)
    Q_PROPERTY(int radius READ radius CONSTANT)

public:
    static constexpr int CELL = 16;

    explicit PageDots(QObject *parent = nullptr);

    // Horizontally when the horizontal policy is always on and the vertical
    // one is not; vertically otherwise.
    static bool pagesHorizontally(Qt::ScrollBarPolicy horizontalPolicy, Qt::ScrollBarPolicy verticalPolicy);
    // The scroll position along the paging direction over the viewport's
    // size in it, rounded to the nearest page; 0 for a list without size.
    static int currentPageAt(double scrollPosition, double viewportSize);
    // The top-left corner of the row of dots (horizontal paging: centred
    // across the width, its top one cell above the bottom edge) or of their
    // column (vertical: its left edge one cell in from the right edge,
    // centred along the height), in whole units rounded down.
    static QPoint originIn(int count, bool horizontal, double listWidth, double listHeight);
    // Dot `index` in the middle of its cell of CELL units along the paging
    // direction, counted from the origin; a square as wide as the dot.
    static QRect dotRectIn(int index, int count, bool horizontal, double listWidth, double listHeight);

    int count() const;
    void setCount(int count);
    Qt::ScrollBarPolicy horizontalScrollPolicy() const;
    void setHorizontalScrollPolicy(Qt::ScrollBarPolicy policy);
    Qt::ScrollBarPolicy verticalScrollPolicy() const;
    void setVerticalScrollPolicy(Qt::ScrollBarPolicy policy);
    bool horizontal() const;
    int currentPage() const;
    double listWidth() const;
    void setListWidth(double width);
    double listHeight() const;
    void setListHeight(double height);
    QPoint origin() const;
    int originX() const;
    int originY() const;
    int cell() const;
    int radius() const;
    QVariantList dotRects() const;

    // The list's items were laid out, or a touch scroll ended.
    Q_INVOKABLE void scrolled(double scrollPosition, double viewportSize);

signals:
    void countChanged();
    void horizontalChanged();
    void currentPageChanged();
    void originChanged();

private:
    int m_count = 0;
    Qt::ScrollBarPolicy m_horizontalPolicy = Qt::ScrollBarAlwaysOn;
    Qt::ScrollBarPolicy m_verticalPolicy = Qt::ScrollBarAlwaysOff;
    int m_currentPage = 0;
    double m_listWidth = 0;
    double m_listHeight = 0;
};
