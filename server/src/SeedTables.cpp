// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "SeedTables.h"

#include <array>

namespace SeedTables {

namespace {

// Holds the constant rows of the catalogue in arrays private to this unit and hands them out as
// std::span views, so a caller reads the tables in place and nothing is copied. Rows refer to each
// other in two ways: a region names its country by idx, and it points to its towns and landmarks
// through spans over the arrays declared above it. A change to an idx must therefore be followed
// through the rows that use it.
constexpr std::array languageTable{
    Language{1, "en", "English"},
    Language{2, "id", "Bahasa Indonesia"},
    Language{3, "de", "Deutsch"},
};

// The last number is how many rupiah one unit is worth, so 31000 rupiah come to 2 US dollars at
// 15500. The rupiah is the base and must keep the rate 1, as localCurrency names it as the
// currency prices are kept in.
constexpr std::array currencyTable{
    Currency{1, "IDR", "Indonesian Rupiah", 1},
    Currency{2, "USD", "US Dollar", 15500},
    Currency{3, "EUR", "Euro", 16800},
    Currency{4, "AUD", "Australian Dollar", 10300},
    Currency{5, "SGD", "Singapore Dollar", 11600},
};

// std::array deduces its element type and length from the rows, which is why each row spells out
// its type. A new row needs no count to be changed.
constexpr std::array tourTypeTable{
    TourType{1, "Day Tours"},
    TourType{2, "Multi-day Tours"},
    TourType{3, "Activities"},
    TourType{4, "Transfers"},
};

// These idx values are the second field of the region rows below. Renumbering a country without
// them would move its regions to another country or to none.
constexpr std::array countryTable{
    Country{1, "Indonesia", "ID"},
    Country{2, "Thailand", "TH"},
    Country{3, "Australia", "AU"},
};

// Each activity carries an English name and then an Indonesian one, so a new row needs both.
constexpr std::array activityTable{
    Activity{1, "Sightseeing", "Wisata Kota"},
    Activity{2, "Adventure", "Petualangan"},
    Activity{3, "Water Sports", "Olahraga Air"},
    Activity{4, "Culture and Temples", "Budaya dan Candi"},
    Activity{5, "Nature and Wildlife", "Alam dan Satwa"},
    Activity{6, "Food and Cooking", "Kuliner"},
};

// The lists from here to the region table come in pairs, towns and then sights, one pair per
// region. They have static storage, which the spans in the region rows rely on: a span holds only
// a pointer and a length. The lengths differ (five Bali towns, four Lombok towns), so code that
// picks an entry must use the span's size.
constexpr std::array<const char *, 5> baliTowns{"Kuta", "Seminyak", "Ubud", "Sanur", "Nusa Dua"};
// Sights that need an article carry it in lower case, as in "the Gili Islands" further down, so
// they read properly in the middle of a sentence but not at its start.
constexpr std::array<const char *, 5> baliSights{"Mount Batur", "Uluwatu", "Tanah Lot", "Nusa Penida", "Tegallalang"};
constexpr std::array<const char *, 4> lombokTowns{"Senggigi", "Mataram", "Kuta Lombok", "Sembalun"};
constexpr std::array<const char *, 4> lombokSights{"Mount Rinjani", "the Gili Islands", "Sendang Gile", "Pink Beach"};
constexpr std::array<const char *, 4> yogyaTowns{"Yogyakarta", "Sleman", "Bantul", "Magelang"};
constexpr std::array<const char *, 4> yogyaSights{"Borobudur", "Prambanan", "Mount Merapi", "Parangtritis"};
constexpr std::array<const char *, 5> phuketTowns{"Patong", "Kata", "Karon", "Phuket Town", "Kamala"};
constexpr std::array<const char *, 4> phuketSights{"Phang Nga Bay", "the Big Buddha", "Promthep Cape", "the Similan Islands"};
constexpr std::array<const char *, 4> chiangMaiTowns{"Chiang Mai", "Mae Rim", "San Kamphaeng", "Hang Dong"};
constexpr std::array<const char *, 4> chiangMaiSights{"Doi Suthep", "Doi Inthanon", "Mae Taeng", "the Old City"};
constexpr std::array<const char *, 4> krabiTowns{"Ao Nang", "Krabi Town", "Klong Muang", "Railay"};
constexpr std::array<const char *, 4> krabiSights{"Railay Beach", "the Phi Phi Islands", "the Tiger Cave Temple", "the Hong Islands"};
constexpr std::array<const char *, 4> nswTowns{"Sydney", "Manly", "Bondi", "Katoomba"};
constexpr std::array<const char *, 4> nswSights{"the Blue Mountains", "Sydney Harbour", "the Hunter Valley", "Port Stephens"};
constexpr std::array<const char *, 4> qldTowns{"Cairns", "Port Douglas", "Brisbane", "Hervey Bay"};
constexpr std::array<const char *, 4> qldSights{"the Great Barrier Reef", "the Daintree", "K'gari", "Kuranda"};
constexpr std::array<const char *, 4> vicTowns{"Melbourne", "St Kilda", "Geelong", "Lorne"};
constexpr std::array<const char *, 4> vicSights{"the Great Ocean Road", "Phillip Island", "the Yarra Valley", "the Dandenong Ranges"};

// The tens digit of a region's idx matches its country: 11 to 13 belong to country 1, 21 to 23 to
// country 2, 31 to 33 to country 3. The link itself is the second field, so both must be kept in
// step. South latitudes are negative, and the factor near the end runs from 0.9 for Yogyakarta to
// 3.0 for the Australian regions.
const std::array regionTable{
    Region{11, 1, "Bali", -8.409, 115.189, 75, "+62 361 555 0101", "bali", 1.0, baliTowns, baliSights},
    Region{12, 1, "Lombok", -8.650, 116.324, 60, "+62 370 555 0102", "lombok", 1.0, lombokTowns, lombokSights},
    Region{13, 1, "Yogyakarta", -7.797, 110.370, 55, "+62 274 555 0103", "yogyakarta", 0.9, yogyaTowns, yogyaSights},
    Region{21, 2, "Phuket", 7.951, 98.338, 35, "+66 76 555 0201", "phuket", 1.2, phuketTowns, phuketSights},
    Region{22, 2, "Chiang Mai", 18.788, 98.985, 110, "+66 53 555 0202", "chiangmai", 1.1, chiangMaiTowns, chiangMaiSights},
    Region{23, 2, "Krabi", 8.086, 98.907, 55, "+66 75 555 0203", "krabi", 1.1, krabiTowns, krabiSights},
    Region{31, 3, "New South Wales", -32.0, 147.0, 650, "+61 2 5550 0301", "nsw", 3.0, nswTowns, nswSights},
    Region{32, 3, "Queensland", -21.0, 144.5, 1000, "+61 7 5550 0302", "qld", 3.0, qldTowns, qldSights},
    Region{33, 3, "Victoria", -37.0, 144.3, 380, "+61 3 5550 0303", "vic", 3.0, vicTowns, vicSights},
};

// Amounts are whole rupiah, not the currency of a booking. Only the first two rows are marked as
// mandatory.
constexpr std::array surchargeTable{
    Surcharge{"National park fee", 50000, true},
    Surcharge{"Entrance tickets", 75000, true},
    Surcharge{"Lunch at a local restaurant", 120000, false},
    Surcharge{"Private guide", 250000, false},
    Surcharge{"Transfer from outside the pickup area", 150000, false},
    Surcharge{"Travel insurance", 40000, false},
    Surcharge{"Equipment rental", 90000, false},
};

// News items have no idx, so only their position tells them apart, and inserting one in the middle
// shifts those after it. The compiler joins the adjacent literals of a text without adding
// anything, hence the space at the end of each continued line. Two texts quote the search codes
// FAMILY and ISLANDS, so renaming a code means editing them too.
constexpr std::array newsTable{
    NewsItem{"Dry season deals in Bali",
             "From April to October the skies over Bali stay clear. Book a sunrise trek to Mount Batur or a day on "
             "Nusa Penida and travel in the best weather of the year."},
    NewsItem{"New: cooking classes in Chiang Mai",
             "Learn to cook five northern Thai dishes with a local family, starting with a morning walk through "
             "the market to choose the ingredients."},
    NewsItem{"Reef trips from Cairns are back to daily departures",
             "Our partners on the Great Barrier Reef sail every day again. Snorkelling gear and lunch on board are "
             "included in every trip."},
    NewsItem{"Temple etiquette in Yogyakarta",
             "Borobudur and Prambanan ask visitors to cover their shoulders and knees. Sarongs are lent at the "
             "entrance; our guides explain the rest on the way."},
    NewsItem{"Families travel with a promotion code",
             "Enter the code FAMILY in the search and see the tours that welcome children and infants and start "
             "from a single adult."},
    NewsItem{"Island hopping around Krabi and Phuket",
             "Long-tail boats to the Hong Islands and speedboats to Phi Phi leave every morning. Search with the "
             "code ISLANDS for the whole list."},
    NewsItem{"Look up your booking any time",
             "Under More you can find a booking with its reference and your e-mail address, and have the voucher "
             "sent to you again."},
};

// Eight prefixes and six suffixes allow 48 different pairs; more hotel names than that cannot be
// told apart by the pair alone.
constexpr std::array<const char *, 8> hotelPrefixTable{"Grand", "Royal", "Puri", "Sunset", "Ocean View", "Garden",
                                                      "Palm Tree", "Harbour"};
constexpr std::array<const char *, 6> hotelSuffixTable{"Resort", "Hotel", "Beach Hotel", "Suites", "Villas", "Lodge"};

} // namespace

// The views stay valid for the whole run because the arrays are static, and their length follows
// the table.
std::span<const Language> languages() { return languageTable; }
std::span<const Currency> currencies() { return currencyTable; }
std::span<const TourType> tourTypes() { return tourTypeTable; }
std::span<const Country> countries() { return countryTable; }
std::span<const Activity> activities() { return activityTable; }
std::span<const Region> regions() { return regionTable; }
std::span<const Surcharge> surcharges() { return surchargeTable; }
std::span<const NewsItem> news() { return newsTable; }
std::span<const char *const> hotelPrefixes() { return hotelPrefixTable; }
std::span<const char *const> hotelSuffixes() { return hotelSuffixTable; }

} // namespace SeedTables
