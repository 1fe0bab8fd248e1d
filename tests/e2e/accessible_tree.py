#!/usr/bin/python3

# SPDX-FileCopyrightText: The Wayfinch developers
#
# SPDX-License-Identifier: Apache-2.0

"""Reads one running program's accessible tree from the AT-SPI registry, as a
screen reader sees it, and prints it as one JSON object:

  {"application": name, "nodes": N,
   "controls": [{"role", "name", "path"}, ...],    every showing control
   "unnamed": [{"role", "path"}, ...]}               those without a name

A control is anything a traveller can tap or type into, and the pictures
(which need a description unless they are left out of the tree). Only what
is showing counts: screens of other tabs and rows scrolled away do not.

Usage: accessible_tree.py PROCESS_ID
Exit status 0 with the tree, 2 when the program is not on the bus (no
registry, or the program never registered with it).
"""

import json
import sys
import time

import pyatspi

CONTROL_ROLES = {
    pyatspi.ROLE_PUSH_BUTTON,
    pyatspi.ROLE_TOGGLE_BUTTON,
    pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_RADIO_BUTTON,
    pyatspi.ROLE_TEXT,
    pyatspi.ROLE_ENTRY,
    pyatspi.ROLE_PASSWORD_TEXT,
    pyatspi.ROLE_SPIN_BUTTON,
    pyatspi.ROLE_COMBO_BOX,
    pyatspi.ROLE_LIST_ITEM,
    pyatspi.ROLE_PAGE_TAB,
    pyatspi.ROLE_MENU_ITEM,
    pyatspi.ROLE_SLIDER,
    pyatspi.ROLE_LINK,
    pyatspi.ROLE_IMAGE,
}

# The registry learns of a program a moment after its window shows.
REGISTRATION_ATTEMPTS = 100
REGISTRATION_PAUSE_S = 0.1


def find_application(process_id):
    for _ in range(REGISTRATION_ATTEMPTS):
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            application = desktop.getChildAtIndex(index)
            try:
                if application is not None and application.get_process_id() == process_id:
                    return application
            except Exception:  # an application that left while we asked
                continue
        time.sleep(REGISTRATION_PAUSE_S)
    return None


def is_showing(node):
    states = node.getState()
    return states.contains(pyatspi.STATE_SHOWING) and states.contains(pyatspi.STATE_VISIBLE)


def spoken_name(node, role):
    name = (node.name or "").strip()
    # Qt hands a password field's accessible name over as its description
    # (and leaves the name empty); screen readers speak both.
    if not name and role == pyatspi.ROLE_PASSWORD_TEXT:
        name = (node.description or "").strip()
    return name


def label(node):
    name = (node.name or "").strip()
    return "%s '%s'" % (node.getRoleName(), name) if name else node.getRoleName()


def walk(node, trail, report):
    report["nodes"] += 1
    role = node.getRole()
    here = trail + [label(node)]
    if role in CONTROL_ROLES and is_showing(node):
        name = spoken_name(node, role)
        path = " > ".join(here)
        report["controls"].append({"role": node.getRoleName(), "name": name, "path": path})
        if not name:
            report["unnamed"].append({"role": node.getRoleName(), "path": path})
    # A hidden subtree is not read out; Qt still lists some of it.
    if node is not None and role != pyatspi.ROLE_APPLICATION and not is_showing(node):
        return
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            walk(child, here, report)


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 64
    application = find_application(int(sys.argv[1]))
    if application is None:
        print("process %s is not on the accessibility bus" % sys.argv[1], file=sys.stderr)
        return 2
    report = {"application": application.name, "nodes": 0, "controls": [], "unnamed": []}
    walk(application, [], report)
    json.dump(report, sys.stdout)
    return 0


if __name__ == "__main__":
    sys.exit(main())
