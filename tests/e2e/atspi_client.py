#!/usr/bin/python3
"""An assistive-technology client on the accessibility bus: it reads a program's windows as a
screen reader does (role, name, description, states), through pyatspi.

  atspi_client.py windows <pid>              the program's windows: "role | name"
  atspi_client.py tree <pid> <name> [--check] the tree of the window called <name>; with
                                             --check it also fails on a control a screen
                                             reader could not name
  atspi_client.py focus <pid>                the object that has the keyboard focus

Exit status 0 on success, 1 for a check that failed, 3 when the window (or the focus) is not
there yet, 2 for a usage error. Each run starts afresh, so nothing cached in an earlier run is
read again. The bus is found as libatspi finds it: the display's AT_SPI_BUS property, or
org.a11y.Bus on the session bus.
"""

import sys

import pyatspi

# The roles a user operates; each needs a name a screen reader can speak.
CONTROL_ROLES = {
    pyatspi.ROLE_PUSH_BUTTON,
    pyatspi.ROLE_TOGGLE_BUTTON,
    pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_RADIO_BUTTON,
    pyatspi.ROLE_COMBO_BOX,
    pyatspi.ROLE_SPIN_BUTTON,
    pyatspi.ROLE_TEXT,
    pyatspi.ROLE_ENTRY,
    pyatspi.ROLE_PAGE_TAB,
    pyatspi.ROLE_MENU_ITEM,
    pyatspi.ROLE_CHECK_MENU_ITEM,
    pyatspi.ROLE_RADIO_MENU_ITEM,
    pyatspi.ROLE_MENU,
    pyatspi.ROLE_SLIDER,
    pyatspi.ROLE_TOOL_BAR,
    pyatspi.ROLE_PAGE_TAB_LIST,
}

# States worth a screen reader's words, in the order they are printed.
STATES = [
    (pyatspi.STATE_FOCUSABLE, "focusable"),
    (pyatspi.STATE_FOCUSED, "focused"),
    (pyatspi.STATE_CHECKED, "checked"),
    (pyatspi.STATE_SELECTED, "selected"),
    (pyatspi.STATE_EDITABLE, "editable"),
    (pyatspi.STATE_MODAL, "modal"),
    (pyatspi.STATE_ACTIVE, "active"),
]


def application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        try:
            if app is not None and app.get_process_id() == pid:
                return app
        except Exception:  # an application leaving the bus while it is read
            continue
    return None


def showing(acc):
    states = acc.getState()
    return states.contains(pyatspi.STATE_SHOWING) and states.contains(pyatspi.STATE_VISIBLE)


def children(acc):
    for i in range(acc.childCount):
        child = acc.getChildAtIndex(i)
        if child is not None:
            yield child


def windows(app):
    return [w for w in children(app) if showing(w)]


def value_of(acc):
    """What the control holds, as a screen reader reads it after the name: the text it
    shows, else its number."""
    try:
        content = acc.queryText().getText(0, -1)
        if content and content != acc.name:
            return f"text {content!r}"
        if content:
            return ""
    except NotImplementedError:
        pass
    try:
        return f"value {acc.queryValue().currentValue:g}"
    except NotImplementedError:
        return ""


def labels_of(acc):
    """The names of the labels the control says it is labelled by."""
    names = []
    for relation in acc.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            for i in range(relation.getNTargets()):
                names.append(relation.getTarget(i).name)
    return names


def line(acc):
    parts = [acc.getRoleName()]
    parts.append(f'"{acc.name}"')
    if acc.description:
        parts.append(f"— {acc.description}")
    for label in labels_of(acc):
        parts.append(f'(labelled by "{label}")')
    if acc.getRole() in CONTROL_ROLES:
        held = value_of(acc)
        if held:
            parts.append(held)
    states = acc.getState()
    marks = [word for state, word in STATES if states.contains(state)]
    if not states.contains(pyatspi.STATE_ENABLED):
        marks.append("disabled")
    if marks:
        parts.append("[" + ", ".join(marks) + "]")
    return " ".join(parts)


def dump(acc, depth, lines, problems):
    """The showing part of the tree; what is not on screen is not read."""
    lines.append("  " * depth + line(acc))
    if acc.getRole() in CONTROL_ROLES and not acc.name.strip():
        problems.append(f"{acc.getRoleName()} with no name, under {acc.parent.getRoleName()} "
                        f'"{acc.parent.name}"')
    # A combo box's list and a menu's items are read when they open, not as part of the window.
    if acc.getRole() in (pyatspi.ROLE_COMBO_BOX,):
        return
    for child in children(acc):
        if showing(child):
            dump(child, depth + 1, lines, problems)


def focused(acc):
    if acc.getState().contains(pyatspi.STATE_FOCUSED):
        return acc
    for child in children(acc):
        if showing(child):
            found = focused(child)
            if found is not None:
                return found
    return None


def main(argv):
    if len(argv) < 3 or argv[1] not in ("windows", "tree", "focus"):
        print(__doc__, file=sys.stderr)
        return 2
    app = application(int(argv[2]))
    if app is None:
        print(f"no application of pid {argv[2]} on the accessibility bus", file=sys.stderr)
        return 3
    if argv[1] == "windows":
        for window in windows(app):
            print(f"{window.getRoleName()} | {window.name}")
        return 0
    if argv[1] == "focus":
        for window in windows(app):
            if window.getState().contains(pyatspi.STATE_ACTIVE):
                found = focused(window)
                if found is not None:
                    print(f"{found.getRoleName()} | {found.name}")
                    return 0
        return 3
    if len(argv) < 4:
        print(__doc__, file=sys.stderr)
        return 2
    for window in windows(app):
        if window.name == argv[3]:
            lines, problems = [], []
            dump(window, 0, lines, problems)
            print("\n".join(lines))
            if "--check" in argv[4:] and problems:
                for problem in problems:
                    print(f"unnamed: {problem}", file=sys.stderr)
                return 1
            return 0
    print(f'no window "{argv[3]}" of pid {argv[2]}', file=sys.stderr)
    return 3


if __name__ == "__main__":
    sys.exit(main(sys.argv))
