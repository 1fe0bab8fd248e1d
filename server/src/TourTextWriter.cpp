#include "TourTextWriter.h"

#include <QRegularExpression>

#include <array>

namespace {

constexpr int english = 1;

// Three names per activity (index activity - 1), English and Indonesian.
// {L} is the landmark, {T} the town.
constexpr std::array<std::array<const char *, 3>, 6> englishNames{{
    {"{L} Highlights Tour", "Half-Day {T} Discovery", "Sunset at {L}"},
    {"Sunrise Trek to {L}", "White-Water Rafting near {T}", "Jungle Ridge Ride above {L}"},
    {"Snorkelling Trip to {L}", "Sunset Cruise off {T}", "Discovery Dive at {L}"},
    {"Temples of {L}", "{T} Heritage Walk", "Evening of Dance in {T}"},
    {"{L} Nature Walk", "Wildlife Trail near {T}", "Waterfalls around {L}"},
    {"{T} Cooking Class", "Street Food Night in {T}", "Market-to-Table Day near {L}"},
}};
constexpr std::array<std::array<const char *, 3>, 6> indonesianNames{{
    {"Tur Unggulan {L}", "Setengah Hari Menjelajah {T}", "Senja di {L}"},
    {"Pendakian Fajar ke {L}", "Arung Jeram dekat {T}", "Bersepeda di Punggung Bukit {L}"},
    {"Snorkeling ke {L}", "Pelayaran Senja di {T}", "Menyelam Pertama di {L}"},
    {"Candi dan Pura {L}", "Jalan Kaki Warisan {T}", "Malam Tari di {T}"},
    {"Jalan Alam {L}", "Jejak Satwa dekat {T}", "Air Terjun sekitar {L}"},
    {"Kelas Memasak {T}", "Malam Kuliner Jalanan {T}", "Dari Pasar ke Meja dekat {L}"},
}};

constexpr std::array<const char *, 6> englishIntros{
    "See the best of {L} with a local guide who knows every corner and every story of the place.",
    "An active day out: our guides set the pace, carry the safety gear and know the trail around {L} by heart.",
    "Clear water, calm mornings and a boat crew that has sailed around {L} for years.",
    "Step into the traditions of {R}: the temples, the craftspeople and the ceremonies around {L}.",
    "Leave the roads behind and walk through the forests, rice fields and rivers around {L}.",
    "Taste {R} the way the locals do, from the morning market to the last spoonful of dessert.",
};
constexpr std::array<const char *, 6> indonesianIntros{
    "Nikmati yang terbaik dari {L} bersama pemandu lokal yang mengenal setiap sudut dan ceritanya.",
    "Hari yang aktif: pemandu kami mengatur langkah, membawa perlengkapan keselamatan dan hafal jalur di {L}.",
    "Air jernih, pagi yang tenang dan awak kapal yang sudah bertahun-tahun berlayar di sekitar {L}.",
    "Kenali tradisi {R}: candi, para perajin dan upacara di sekitar {L}.",
    "Tinggalkan jalan raya dan berjalan melewati hutan, sawah dan sungai di sekitar {L}.",
    "Cicipi {R} seperti warga setempat, dari pasar pagi sampai suapan terakhir hidangan penutup.",
};

QString fill(QString text, const TourTextWriter::Tour &tour, bool english)
{
    QString landmark = tour.landmark;
    if (!english && landmark.startsWith(QStringLiteral("the ")))
        landmark = landmark.mid(4);
    return text.replace(QStringLiteral("{L}"), landmark)
        .replace(QStringLiteral("{T}"), tour.town)
        .replace(QStringLiteral("{R}"), tour.region);
}

QString name(const TourTextWriter::Tour &tour, bool english)
{
    const auto &names = english ? englishNames : indonesianNames;
    QString text = QString::fromUtf8(names[tour.activity - 1][tour.nameTemplate]);
    if (tour.markup == 1) {
        QString landmark = tour.landmark;
        if (!english && landmark.startsWith(QStringLiteral("the ")))
            landmark = landmark.mid(4);
        return fill(text, tour, english).replace(landmark, QStringLiteral("<b>%1</b>").arg(landmark));
    }
    text = fill(text, tour, english);
    if (tour.markup == 2)
        text += english ? QStringLiteral(" <i>(small group)</i>") : QStringLiteral(" <i>(grup kecil)</i>");
    return text;
}

QString description(const TourTextWriter::Tour &tour, bool english)
{
    const QString intro = QString::fromUtf8((english ? englishIntros : indonesianIntros)[tour.activity - 1]);
    const QString day = english
        ? QStringLiteral("Your day starts with a pickup in {T}. On the way the guide tells you about {R} and "
                         "its people; at {L} there is time to explore, to take pictures and to ask questions. "
                         "Drinks and snacks are on board, and we take the scenic road back.")
        : QStringLiteral("Hari Anda dimulai dengan penjemputan di {T}. Di perjalanan pemandu bercerita tentang "
                         "{R} dan warganya; di {L} ada waktu untuk menjelajah, berfoto dan bertanya. Minuman "
                         "dan camilan tersedia, dan kami pulang lewat jalan yang indah.");
    const QString included = english
        ? QStringLiteral("<b>Included:</b> an English-speaking guide, the transport in an air-conditioned car "
                         "and bottled water. <b>Bring:</b> comfortable shoes, sun protection and a little cash "
                         "for souvenirs.")
        : QStringLiteral("<b>Termasuk:</b> pemandu berbahasa Indonesia dan Inggris, mobil ber-AC dan air "
                         "mineral. <b>Bawa:</b> sepatu yang nyaman, pelindung matahari dan sedikit uang tunai "
                         "untuk oleh-oleh.");
    return QStringLiteral("<p>%1</p><p>%2</p><p>%3</p>")
        .arg(fill(intro, tour, english), fill(day, tour, english), included);
}

QString pickup(const TourTextWriter::Tour &tour, bool english)
{
    const QString towns = tour.towns.join(QStringLiteral(", "));
    return english
        ? QStringLiteral("<p>Pickup from hotels in %1, from %2. The exact time is on your voucher.</p>"
                         "<p>Staying elsewhere? Choose a meeting point and our driver will find you.</p>")
              .arg(towns, tour.firstPickup)
        : QStringLiteral("<p>Penjemputan dari hotel di %1, mulai pukul %2. Waktu pastinya tertera di voucher.</p>"
                         "<p>Menginap di tempat lain? Pilih titik temu dan pengemudi kami akan menjemput Anda.</p>")
              .arg(towns, tour.firstPickup);
}

} // namespace

int TourTextWriter::nameTemplates()
{
    return int(englishNames.front().size());
}

TourTextWriter::Texts TourTextWriter::write(int languageIdx, const Tour &tour)
{
    const bool inEnglish = languageIdx == english;
    return {name(tour, inEnglish), description(tour, inEnglish), pickup(tour, inEnglish)};
}

QString TourTextWriter::searchable(const Texts &texts)
{
    return (plain(texts.nama) + u'\n' + plain(texts.desc)).toLower();
}

QString TourTextWriter::plain(const QString &html)
{
    static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
    return QString(html).remove(tags);
}
