#include "view/component/PageDots.h"

#include <cmath>

PageDots::PageDots(QObject *parent)
    : QObject(parent)
{
}

int PageDots::currentPageAt(double scrollPosition, double viewportSize)
{
    if (!(viewportSize > 0) || !std::isfinite(scrollPosition))
        return 0;
    return int(std::lround(scrollPosition / viewportSize));
}

QPoint PageDots::originIn(int count, bool horizontal, double listWidth, double listHeight)
{
    const double length = double(qMax(0, count)) * CELL;
    if (horizontal)
        return QPoint(int(std::floor((listWidth - length) / 2)), int(std::floor(listHeight - CELL)));
    return QPoint(int(std::floor(listWidth - CELL)), int(std::floor((listHeight - length) / 2)));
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

bool PageDots::horizontal() const
{
    return m_horizontal;
}

void PageDots::setHorizontal(bool horizontal)
{
    if (m_horizontal == horizontal)
        return;
    m_horizontal = horizontal;
    emit horizontalChanged();
    emit originChanged();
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
    return originIn(m_count, m_horizontal, m_listWidth, m_listHeight);
}

int PageDots::originX() const
{
    return origin().x();
}

int PageDots::originY() const
{
    return origin().y();
}
