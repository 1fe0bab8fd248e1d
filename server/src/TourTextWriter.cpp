// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "TourTextWriter.h"

#include <QRegularExpression>

#include <array>

namespace {

// The catalogue's languages by their idx in the language list.
enum Language { English = 1, Indonesian = 2, German = 3 };

// The texts of one language. {L} is the landmark, {T} the town, {R} the region.
struct Wording
{
    // Three names per activity (index activity - 1).
    std::array<std::array<const char *, 3>, 6> names;
    // One opening sentence per activity, with the same index as names: activity - 1.
    std::array<const char *, 6> intros;
    const char *smallGroup;
    const char *day;
    const char *included;
    const char *pickup; // %1 the towns, %2 the first pickup time
};

// Rows and columns must match in all three wordings, because one activity and one name template
// pick the text in each language: activity 2 with template 1 is the rafting tour in all of them.
// Only the names, intros and the day text have their {L}, {T} and {R} filled in; in the other
// texts such marks would reach the reader as they stand. A new activity needs a row and an intro
// in each wording, and larger arrays in Wording.
const Wording englishWording{
    {{
        {"{L} Highlights Tour", "Half-Day {T} Discovery", "Sunset at {L}"},
        {"Sunrise Trek to {L}", "White-Water Rafting near {T}", "Jungle Ridge Ride above {L}"},
        {"Snorkelling Trip to {L}", "Sunset Cruise off {T}", "Discovery Dive at {L}"},
        {"Temples of {L}", "{T} Heritage Walk", "Evening of Dance in {T}"},
        {"{L} Nature Walk", "Wildlife Trail near {T}", "Waterfalls around {L}"},
        {"{T} Cooking Class", "Street Food Night in {T}", "Market-to-Table Day near {L}"},
    }},
    {
        "See the best of {L} with a local guide who knows every corner and every story of the place.",
        "An active day out: our guides set the pace, carry the safety gear and know the trail around {L} by heart.",
        "Clear water, calm mornings and a boat crew that has sailed around {L} for years.",
        "Step into the traditions of {R}: the temples, the craftspeople and the ceremonies around {L}.",
        "Leave the roads behind and walk through the forests, rice fields and rivers around {L}.",
        "Taste {R} the way the locals do, from the morning market to the last spoonful of dessert.",
    },
    " <i>(small group)</i>",
    "Your day starts with a pickup in {T}. On the way the guide tells you about {R} and "
    "its people; at {L} there is time to explore, to take pictures and to ask questions. "
    "Drinks and snacks are on board, and we take the scenic road back.",
    "<b>Included:</b> an English-speaking guide, the transport in an air-conditioned car "
    "and bottled water. <b>Bring:</b> comfortable shoes, sun protection and a little cash "
    "for souvenirs.",
    "<p>Pickup from hotels in %1, from %2. The exact time is on your voucher.</p>"
    "<p>Staying elsewhere? Choose a meeting point and our driver will find you.</p>",
};

// The pickup text takes the towns as %1 and the first pickup time as %2. The numbers, not their
// place in the sentence, decide which value goes where, so a translation may change the order.
const Wording indonesianWording{
    {{
        {"Tur Unggulan {L}", "Setengah Hari Menjelajah {T}", "Senja di {L}"},
        {"Pendakian Fajar ke {L}", "Arung Jeram dekat {T}", "Bersepeda di Punggung Bukit {L}"},
        {"Snorkeling ke {L}", "Pelayaran Senja di {T}", "Menyelam Pertama di {L}"},
        {"Candi dan Pura {L}", "Jalan Kaki Warisan {T}", "Malam Tari di {T}"},
        {"Jalan Alam {L}", "Jejak Satwa dekat {T}", "Air Terjun sekitar {L}"},
        {"Kelas Memasak {T}", "Malam Kuliner Jalanan {T}", "Dari Pasar ke Meja dekat {L}"},
    }},
    {
        "Nikmati yang terbaik dari {L} bersama pemandu lokal yang mengenal setiap sudut dan ceritanya.",
        "Hari yang aktif: pemandu kami mengatur langkah, membawa perlengkapan keselamatan dan hafal jalur di {L}.",
        "Air jernih, pagi yang tenang dan awak kapal yang sudah bertahun-tahun berlayar di sekitar {L}.",
        "Kenali tradisi {R}: candi, para perajin dan upacara di sekitar {L}.",
        "Tinggalkan jalan raya dan berjalan melewati hutan, sawah dan sungai di sekitar {L}.",
        "Cicipi {R} seperti warga setempat, dari pasar pagi sampai suapan terakhir hidangan penutup.",
    },
    " <i>(grup kecil)</i>",
    "Hari Anda dimulai dengan penjemputan di {T}. Di perjalanan pemandu bercerita tentang "
    "{R} dan warganya; di {L} ada waktu untuk menjelajah, berfoto dan bertanya. Minuman "
    "dan camilan tersedia, dan kami pulang lewat jalan yang indah.",
    "<b>Termasuk:</b> pemandu berbahasa Indonesia dan Inggris, mobil ber-AC dan air "
    "mineral. <b>Bawa:</b> sepatu yang nyaman, pelindung matahari dan sedikit uang tunai "
    "untuk oleh-oleh.",
    "<p>Penjemputan dari hotel di %1, mulai pukul %2. Waktu pastinya tertera di voucher.</p>"
    "<p>Menginap di tempat lain? Pilih titik temu dan pengemudi kami akan menjemput Anda.</p>",
};

// The umlauts make this wording depend on UTF-8: the texts are plain char strings, and each one is
// decoded with fromUtf8() where it is used. Reading them as Latin-1 would garble "Höhepunkte".
const Wording germanWording{
    {{
        {"Höhepunkte von {L}", "Halbtags {T} entdecken", "Sonnenuntergang am {L}"},
        {"Sonnenaufgangswanderung zum {L}", "Wildwasser-Rafting bei {T}", "Radtour über den Höhenzug von {L}"},
        {"Schnorchelausflug nach {L}", "Abendfahrt auf dem Meer vor {T}", "Schnuppertauchen bei {L}"},
        {"Tempel von {L}", "Auf den Spuren der Geschichte von {T}", "Tanzabend in {T}"},
        {"Naturwanderung bei {L}", "Auf Tierpfaden bei {T}", "Wasserfälle rund um {L}"},
        {"Kochkurs in {T}", "Streetfood-Abend in {T}", "Vom Markt auf den Teller bei {L}"},
    }},
    {
        "Erleben Sie das Beste von {L} mit einem Guide aus der Gegend, der jeden Winkel und jede Geschichte kennt.",
        "Ein aktiver Tag: Unsere Guides geben das Tempo vor, tragen die Sicherheitsausrüstung und kennen den Weg bei "
        "{L} in- und auswendig.",
        "Klares Wasser, ruhige Morgen und eine Bootscrew, die seit Jahren rund um {L} unterwegs ist.",
        "Tauchen Sie ein in die Traditionen von {R}: Tempel, Kunsthandwerk und Zeremonien rund um {L}.",
        "Lassen Sie die Straßen hinter sich und wandern Sie durch Wälder, Reisfelder und an Flüssen entlang bei {L}.",
        "Schmecken Sie {R} wie die Einheimischen, vom Morgenmarkt bis zum letzten Löffel Nachtisch.",
    },
    " <i>(kleine Gruppe)</i>",
    "Ihr Tag beginnt mit der Abholung in {T}. Unterwegs erzählt Ihnen der Guide von {R} und "
    "den Menschen dort; bei {L} bleibt Zeit zum Erkunden, Fotografieren und Fragen. "
    "Getränke und Snacks sind an Bord, und zurück geht es über die schöne Strecke.",
    "<b>Inklusive:</b> ein englischsprachiger Guide, die Fahrt im klimatisierten Wagen "
    "und Trinkwasser. <b>Mitbringen:</b> bequeme Schuhe, Sonnenschutz und etwas Bargeld "
    "für Souvenirs.",
    "<p>Abholung von Hotels in %1, ab %2 Uhr. Die genaue Zeit steht auf Ihrem Voucher.</p>"
    "<p>Sie wohnen woanders? Wählen Sie einen Treffpunkt, unser Fahrer findet Sie.</p>",
};

// A language without a wording of its own gets the English texts, so each index yields a usable
// text. The returned reference points to a constant of this file and stays valid.
const Wording &wordingFor(int languageIdx)
{
    switch (languageIdx) {
    case Indonesian: return indonesianWording;
    case German: return germanWording;
    default: return englishWording;
    }
}

// Other languages name a place without the English article ("Gili Islands").
QString landmarkIn(const TourTextWriter::Tour &tour, int languageIdx)
{
    // Only a lower-case "the " with its space counts as the article, and mid(4) removes just that:
    // "the Gili Islands" becomes "Gili Islands". A name that merely begins with these letters,
    // such as "thermal springs", is kept whole.
    if (languageIdx != English && tour.landmark.startsWith(QStringLiteral("the ")))
        return tour.landmark.mid(4);
    return tour.landmark;
}

// The text is passed by value, so the replacing works on a copy and the wordings stay as they are.
// Each mark is replaced wherever it occurs, and a text without marks comes back unchanged. The
// steps run one after another, so a {T} inside a landmark's name would be filled in as well.
QString fill(QString text, const TourTextWriter::Tour &tour, int languageIdx)
{
    return text.replace(QStringLiteral("{L}"), landmarkIn(tour, languageIdx))
        .replace(QStringLiteral("{T}"), tour.town)
        .replace(QStringLiteral("{R}"), tour.region);
}

// The activity must lie between 1 and 6 and nameTemplate between 0 and nameTemplates() - 1. Array
// access does not check this, so a value outside reads beyond the table.
QString name(const TourTextWriter::Tour &tour, int languageIdx)
{
    const Wording &wording = wordingFor(languageIdx);
    const QString text = fill(QString::fromUtf8(wording.names[tour.activity - 1][tour.nameTemplate]), tour, languageIdx);
    // Markup 1 sets the landmark in bold wherever it stands in the finished name. The search has
    // to use the form without the article that fill() inserted, or "the Gili Islands" would not be
    // found in a German name. A name built without {L}, such as "Kochkurs in {T}", normally stays
    // plain.
    if (tour.markup == 1) {
        const QString landmark = landmarkIn(tour, languageIdx);
        return QString(text).replace(landmark, QStringLiteral("<b>%1</b>").arg(landmark));
    }
    // The note for small groups brings its own leading space and italics, so it is simply added at
    // the end. Markup values other than 1 and 2 leave the name without tags.
    if (tour.markup == 2)
        return text + QString::fromUtf8(wording.smallGroup);
    return text;
}

// The three paragraphs are the activity's intro, the course of the day and what is included. They
// are put in by one arg() call, which does not look again at what it has inserted; with separate
// calls a "%2" in a place name would be taken for a placeholder.
QString description(const TourTextWriter::Tour &tour, int languageIdx)
{
    const Wording &wording = wordingFor(languageIdx);
    return QStringLiteral("<p>%1</p><p>%2</p><p>%3</p>")
        .arg(fill(QString::fromUtf8(wording.intros[tour.activity - 1]), tour, languageIdx),
             fill(QString::fromUtf8(wording.day), tour, languageIdx), QString::fromUtf8(wording.included));
}

// With the towns Ubud and Kuta and the time 07:30 the English text begins "Pickup from hotels in
// Ubud, Kuta, from 07:30." Both values go in with one arg() call, so nothing inside the town names
// is read as a placeholder.
QString pickup(const TourTextWriter::Tour &tour, int languageIdx)
{
    return QString::fromUtf8(wordingFor(languageIdx).pickup)
        .arg(tour.towns.join(QStringLiteral(", ")), tour.firstPickup);
}

} // namespace

// The number is taken from the table itself, three at present, so callers that choose a template
// stay within range when the table grows. Each activity has the same number because the array type
// fixes it.
int TourTextWriter::nameTemplates()
{
    return int(englishWording.names.front().size());
}

// The values are assigned by position, so their order must be that of the fields in Texts.
TourTextWriter::Texts TourTextWriter::write(int languageIdx, const Tour &tour)
{
    return {name(tour, languageIdx), description(tour, languageIdx), pickup(tour, languageIdx)};
}

// The line break keeps the last word of the name and the first word of the description from
// running together into a false match. Tags are removed first, so a search for "at Gili Islands"
// also finds a name with the landmark in bold. The pickup text is not part of it.
QString TourTextWriter::searchable(const Texts &texts)
{
    return (plain(texts.nama) + u'\n' + plain(texts.desc)).toLower();
}

QString TourTextWriter::plain(const QString &html)
{
    // The pattern is static, so it is compiled once and shared by all calls. It removes everything
    // from "<" to the next ">" and puts nothing in its place: "<p>One.</p><p>Two.</p>" becomes
    // "One.Two.". Entities such as "&amp;" are not decoded, and a "<" with no ">" after it stays.
    static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
    return QString(html).remove(tags);
}
