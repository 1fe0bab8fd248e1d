# SPDX-FileCopyrightText: The Wayfinch developers
#
# SPDX-License-Identifier: Apache-2.0

"""Reads an iCalendar file with the icalendar library, as a calendar program
would, and prints its events as JSON: uid, summary, start (ISO text), whether
the start is a whole day, end, location and description."""
import json
import sys

import icalendar

with open(sys.argv[1], "rb") as handle:
    calendar = icalendar.Calendar.from_ical(handle.read())

events = []
for event in calendar.walk("VEVENT"):
    start = event.decoded("DTSTART")
    end = event.decoded("DTEND") if "DTEND" in event else None
    events.append({
        "uid": str(event.get("UID")),
        "summary": str(event.get("SUMMARY")),
        "start": start.isoformat(),
        "allDay": not hasattr(start, "hour"),
        "end": end.isoformat() if end is not None else "",
        "location": str(event.get("LOCATION", "")),
        "description": str(event.get("DESCRIPTION", "")),
        "stamped": "DTSTAMP" in event,
    })
print(json.dumps({"version": str(calendar.get("VERSION")), "prodid": str(calendar.get("PRODID")),
                  "events": events}))
