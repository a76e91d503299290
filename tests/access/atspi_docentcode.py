"""The teacher's code as a screen reader gets it over AT-SPI, worked by keyboard alone.

Started by run_atspi.sh like atspi_client.py, on a fresh data folder: "Uitslagen" offers to set
a code, the code is typed twice (Enter goes on to the second field and then sets it), the
history opens; at the next "Uitslagen" the code is asked, and after five wrong codes the wait
is shown and told with the field.
"""

import os
import sys

sys.dont_write_bytecode = True  # nothing written into the source folder
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import atspi_client as a  # noqa: E402
import pyatspi  # noqa: E402

CODE = "geheim-42"


def type_text(text):
    pyatspi.Registry.generateKeyboardEvent(0, text, pyatspi.KEY_STRING)
    a.pump(0.3)


def key_escape():
    pyatspi.Registry.generateKeyboardEvent(0xFF1B, None, pyatspi.KEY_SYM)


def focused_field(app, name):
    return a.wait_for(lambda: (lambda f: f if f is not None and f.getRoleName() == "password text"
                               and f.name == name else None)(a.focused(app)),
                      "the focus in the password field %r" % name)


def showing_named(app, start):
    for o in a.walk(app):
        if o.name.startswith(start) and a.showing(o):
            return o
    return None


def main():
    pyatspi.Registry.registerEventListener(a.on_event, "object:property-change:accessible-description")
    app = a.wait_for(a.find_app, "the program on the accessibility bus", timeout=30)
    if not app:
        return 1
    menu = a.wait_for(lambda: a.active_window(app, "Tessar Algebra"), "the main menu")
    if not menu or not a.press(menu, "Uitslagen"):
        return 1

    offer = a.wait_for(lambda: a.active_window(app, "Stel een docentcode in"), "the offer to set a code")
    if not offer:
        return 1
    a.check(offer.getRoleName() == "dialog", "the offer is a dialog: %r" % offer.getRoleName())
    a.check("minstens 6 tekens" in offer.description, "the offer says what a code needs: %r" % offer.description)
    names = {o.name for o in a.walk(offer) if o.getRoleName() == "push button"}
    a.check({"Instellen", "Later", "Nooit"} <= names, "the offer's buttons by name: %r" % names)
    if not focused_field(app, "Docentcode"):
        return 1
    type_text(CODE)
    a.key_return()
    if not focused_field(app, "Herhaal de code"):
        return 1
    type_text(CODE)
    a.key_return()
    history = a.wait_for(lambda: a.active_window(app, "Uitslagen"), "the history after the code is set")
    if not history:
        return 1
    a.press(history, "Sluiten")
    a.pump(0.5)

    if not a.press(menu, "Uitslagen"):
        return 1
    ask = a.wait_for(lambda: a.active_window(app, "Docentcode"), "the question for the code")
    if not ask:
        return 1
    a.check("Typ de docentcode" in ask.description, "the question says what to do: %r" % ask.description)
    for i in range(5):
        field = focused_field(app, "Docentcode")
        if not field:
            return 1
        type_text("fout%d" % i)
        a.key_return()
        box = a.wait_for(lambda: showing_named(app, "Deze docentcode is niet juist."), "the message of a wrong code")
        if not box:
            return 1
        a.key_return()
        a.pump(0.3)
    field = focused_field(app, "Docentcode")
    if not field:
        return 1
    wait = a.wait_for(lambda: showing_named(ask, "Te veel foute codes. Wacht nog"), "the wait on the screen")
    if wait:
        print("wait: %r" % wait.name)
    a.check(field.description.startswith("Te veel foute codes. Wacht nog"),
            "the wait is told with the field: %r" % field.description)
    a.check(any(e[0].startswith("object:property-change:accessible-description") and e[1] == "Docentcode"
                for e in a.events), "readers are told that the field's description changed")
    ok = [o for o in a.walk(ask) if o.name == "OK" and o.getRoleName() == "push button"]
    a.check(len(ok) == 1 and not ok[0].getState().contains(pyatspi.STATE_SENSITIVE),
            "OK is off during the wait")
    key_escape()
    a.wait_for(lambda: a.active_window(app, "Tessar Algebra"), "the menu after Escape")
    return 1 if a.failures else 0


if __name__ == "__main__":
    rc = main()
    print("%d check(s) failed" % len(a.failures) if rc else "all checks passed", flush=True)
    sys.exit(rc)
