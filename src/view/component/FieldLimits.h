// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

// The most characters each kind of field takes from the traveller. What is
// typed goes into request addresses, most of it into the booking's, which
// common web servers refuse beyond about 8 KB: a booking of five tours for
// four travellers each, with every field typed to its end, still fits (the
// measure is in docs/architecture.md). The booking's own check of its
// address (api/maxRequestBytes) holds for text that takes more bytes than
// Latin letters do.
namespace FieldLimits {

// The guest and the card holder.
inline constexpr int NAME = 25;
inline constexpr int EMAIL = 50;
inline constexpr int PHONE = 20;
// Nineteen digits with a separator between groups of four.
inline constexpr int CARD_NUMBER = 23;
inline constexpr int SECURITY_CODE = 4;
inline constexpr int CARD_HOLDER = 30;
inline constexpr int ADDRESS = 40;
inline constexpr int CITY = 40;
inline constexpr int STATE = 25;
inline constexpr int ZIP_CODE = 10;
inline constexpr int COUNTRY = 25;

// A booking: the note to the operator, the meeting point and the place of
// pickup searched for (typed in, it becomes the place itself).
inline constexpr int NOTE = 40;
inline constexpr int MEETING_POINT = 25;
inline constexpr int PLACE = 25;

// Searches and the look-up.
inline constexpr int SEARCH_TEXT = 60;
inline constexpr int PROMOTION_CODE = 20;
inline constexpr int BOOKING_REFERENCE = 20;

// A review's text, which is never sent.
inline constexpr int REVIEW = 2000;

} // namespace FieldLimits
