// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "view/component/PageDots.h"

#include <cmath>

// Turns a list's item count, size and scroll bar policies into the places of its page dots, and a
// scroll position into a page number. The static functions hold the arithmetic and touch no
// members; the setters store an input and signal, and the geometry getters work their result out
// afresh from the stored inputs. A setter given the value it already holds signals nothing. The
// current page changes only through scrolled(), independently of the count and the list's size.
PageDots::PageDots(QObject *parent)
    : QObject(parent)
{
}

bool PageDots::pagesHorizontally(Qt::ScrollBarPolicy horizontalPolicy, Qt::ScrollBarPolicy verticalPolicy)
{
    return horizontalPolicy == Qt::ScrollBarAlwaysOn && verticalPolicy != Qt::ScrollBarAlwaysOn;
}

int PageDots::currentPageAt(double scrollPosition, double viewportSize)
{
    // The negated comparison also catches a NaN size, which a test for viewportSize <= 0 would let
    // through.
    if (!(viewportSize > 0) || !std::isfinite(scrollPosition))
        return 0;
    // Halves round away from zero: position 960 over a viewport of 640 is 1.5 and gives page 2.
    // The result is not clamped to the dot count.
    return int(std::lround(scrollPosition / viewportSize));
}

QPoint PageDots::originIn(int count, bool horizontal, double listWidth, double listHeight)
{
    // A negative count takes no length, like zero. Five dots take 80 units, so in a list 400 wide
    // and 700 high a row starts at (160, 684).
    const double length = double(qMax(0, count)) * CELL;
    if (horizontal)
        return QPoint(int(std::floor((listWidth - length) / 2)), int(std::floor(listHeight - CELL)));
    return QPoint(int(std::floor(listWidth - CELL)), int(std::floor((listHeight - length) / 2)));
}

QRect PageDots::dotRectIn(int index, int count, bool horizontal, double listWidth, double listHeight)
{
    const QPoint origin = originIn(count, horizontal, listWidth, listHeight);
    const int diameter = 2 * (CELL / 4);
    // With CELL at 16 the dot is 8 across and has 4 free on either side, so dot 2 starts 36 units
    // along.
    const int inset = CELL / 2 - CELL / 4;
    const int along = index * CELL + inset;
    const QPoint corner = horizontal ? QPoint(along, inset) : QPoint(inset, along);
    return QRect(origin + corner, QSize(diameter, diameter));
}

int PageDots::count() const
{
    return m_count;
}

void PageDots::setCount(int count)
{
    if (m_count == count)
        return;
    m_count = count;
    emit countChanged();
    emit originChanged();
}

Qt::ScrollBarPolicy PageDots::horizontalScrollPolicy() const
{
    return m_horizontalPolicy;
}

void PageDots::setHorizontalScrollPolicy(Qt::ScrollBarPolicy policy)
{
    if (m_horizontalPolicy == policy)
        return;
    m_horizontalPolicy = policy;
    // Sent even when horizontal() comes out the same, because the policy property notifies through
    // this signal too.
    emit horizontalChanged();
    emit originChanged();
}

Qt::ScrollBarPolicy PageDots::verticalScrollPolicy() const
{
    return m_verticalPolicy;
}

void PageDots::setVerticalScrollPolicy(Qt::ScrollBarPolicy policy)
{
    if (m_verticalPolicy == policy)
        return;
    m_verticalPolicy = policy;
    emit horizontalChanged();
    emit originChanged();
}

bool PageDots::horizontal() const
{
    return pagesHorizontally(m_horizontalPolicy, m_verticalPolicy);
}

int PageDots::currentPage() const
{
    return m_currentPage;
}

int PageDots::cell() const
{
    return CELL;
}

int PageDots::radius() const
{
    return CELL / 4;
}

void PageDots::scrolled(double scrollPosition, double viewportSize)
{
    const int page = currentPageAt(scrollPosition, viewportSize);
    if (m_currentPage == page)
        return;
    m_currentPage = page;
    emit currentPageChanged();
}

double PageDots::listWidth() const
{
    return m_listWidth;
}

void PageDots::setListWidth(double width)
{
    if (m_listWidth == width)
        return;
    m_listWidth = width;
    emit originChanged();
}

double PageDots::listHeight() const
{
    return m_listHeight;
}

void PageDots::setListHeight(double height)
{
    if (m_listHeight == height)
        return;
    m_listHeight = height;
    emit originChanged();
}

QPoint PageDots::origin() const
{
    return originIn(m_count, horizontal(), m_listWidth, m_listHeight);
}

QVariantList PageDots::dotRects() const
{
    QVariantList rects;
    for (int index = 0; index < m_count; ++index)
        rects.append(dotRectIn(index, m_count, horizontal(), m_listWidth, m_listHeight));
    return rects;
}

int PageDots::originX() const
{
    return origin().x();
}

int PageDots::originY() const
{
    return origin().y();
}
