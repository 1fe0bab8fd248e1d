// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "PictureEndpoint.h"

#include "ApiRouter.h"
#include "Database.h"
#include "TourTextWriter.h"

namespace {

// Lists a tour's pictures as links and draws the picture that such a link asks for. tourPicture()
// writes the query that the picture.ashx handler reads back, so sizeName() and pixelSize() must
// agree on the size words. The tours table gives only a number of pictures; the image itself is
// rendered on each request from a title, a caption and a colour seed derived from the ids.
QSize pixelSize(const QString &size)
{
    if (size == QLatin1String("tn"))
        return {120, 90};
    if (size == QLatin1String("620"))
        return {620, 400};
    return {400, 260};
}

QString sizeName(PictureEndpoint::Size size)
{
    switch (size) {
    case PictureEndpoint::Size::Thumbnail: return QStringLiteral("tn");
    case PictureEndpoint::Size::Large: return QStringLiteral("620");
    // Row shares the return below: "400" has no case of its own in pixelSize() and gets the
    // default there.
    case PictureEndpoint::Size::Row: break;
    }
    return QStringLiteral("400");
}

} // namespace

PictureEndpoint::PictureEndpoint(const Database &database)
    : m_database(database)
{
}

QString PictureEndpoint::tourPicture(int idxExcur, int n, Size size)
{
    // Relative to the API base, which the caller adds. Tour 12, picture 3 as a thumbnail gives
    // "picture.ashx?kind=tour&idx_excur=12&n=3&size=tn".
    return QStringLiteral("picture.ashx?kind=tour&idx_excur=%1&n=%2&size=%3").arg(idxExcur).arg(n).arg(sizeName(size));
}

void PictureEndpoint::registerIn(ApiRouter &router)
{
    // Both handlers capture this for the database and the renderer, so the endpoint must outlive
    // the router's use of them.
    router.add(QStringLiteral("msexcursion.ashx?act=pic"), [this](const ApiContext &context) {
        const QJsonObject tour = m_database.row(QStringLiteral("SELECT idx_excur, pictures FROM tours WHERE idx_excur = ?"),
                                                {context.value("idx_excur")});
        QJsonArray pictures;
        // An empty row reads as id 0 with 0 pictures, so the answer is then an empty array, not a
        // 404.
        const int idx = tour[QStringLiteral("idx_excur")].toInt();
        const int count = tour[QStringLiteral("pictures")].toInt();
        // Pictures count from 1, matching the range the picture.ashx handler accepts.
        for (int n = 1; n <= count; ++n) {
            pictures.append(QJsonObject{
                {QStringLiteral("idx_pic"), idx * 10 + n},
                {QStringLiteral("pic_tn"), context.links.api(tourPicture(idx, n, Size::Thumbnail))},
                {QStringLiteral("pic_view620"), context.links.api(tourPicture(idx, n, Size::Large))},
            });
        }
        return HttpResponse::json(pictures);
    });
    router.add(QStringLiteral("picture.ashx"), [this](const ApiContext &context) {
        PictureRenderer::Picture picture;
        picture.size = pixelSize(context.value("size"));
        if (context.value("kind") == QLatin1String("news")) {
            const QJsonObject item = m_database.row(QStringLiteral("SELECT idx_news, title FROM news WHERE idx_news = ?"),
                                                    {context.value("idx_news")});
            if (item.isEmpty())
                return HttpResponse::error(404, QStringLiteral("no such news item"));
            picture.title = item[QStringLiteral("title")].toString();
            picture.caption = QStringLiteral("Wayfinch news");
            picture.colourSeed = quint32(item[QStringLiteral("idx_news")].toInt() * 47);
            return HttpResponse::image(m_renderer.render(picture));
        }
        // The inner join also drops a tour that has no text in language 1, which then gets the 404
        // below.
        const QJsonObject tour = m_database.row(
            QStringLiteral("SELECT t.idx_excur, t.pictures, x.nama FROM tours t JOIN tour_texts x "
                           "ON x.idx_excur = t.idx_excur AND x.idx_lang = 1 WHERE t.idx_excur = ?"),
            {context.value("idx_excur")});
        const int n = context.value("n").toInt();
        const int count = tour[QStringLiteral("pictures")].toInt();
        // Without n the tour's picture is drawn with no number. An n that is given must lie in 1
        // to count: with 4 pictures, "n=5", "n=0" and "n=abc" (read as 0) all get a 404.
        if (tour.isEmpty() || (context.request.hasQueryItem(QStringLiteral("n")) && (n < 1 || n > count)))
            return HttpResponse::error(404, QStringLiteral("no such picture"));
        const int idx = tour[QStringLiteral("idx_excur")].toInt();
        picture.title = TourTextWriter::plain(tour[QStringLiteral("nama")].toString());
        picture.caption = n > 0 ? QStringLiteral("%1 / %2").arg(n).arg(count) : QString();
        // The same link gives the same seed each time: tour 12, picture 3 has 12 * 31 + 3 * 67 =
        // 573.
        picture.colourSeed = quint32(idx * 31 + n * 67);
        return HttpResponse::image(m_renderer.render(picture));
    });
}
