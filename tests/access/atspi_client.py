"""What a screen reader gets from the program over AT-SPI, read by a real accessibility client.

Started by run_atspi.sh with the program running under the private accessibility bus. Works
the menu and one practice item of the straight-lines screen the way a blind pupil would (the
buttons through their actions, the answers typed into the focused field and confirmed with the
Enter key) and checks the tree and the events on the way.
"""

import re
import sys
import time
from fractions import Fraction

import pyatspi
from gi.repository import GLib

failures = []
events = []


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what, flush=True)
    if not ok:
        failures.append(what)
    return ok


def on_event(e):
    try:
        events.append((e.type, e.source.name, e.source.getRoleName(), e.source.description))
    except Exception:  # an object that is gone already
        pass


def pump(seconds):
    end = time.time() + seconds
    ctx = GLib.MainContext.default()
    while time.time() < end:
        while ctx.pending():
            ctx.iteration(False)
        time.sleep(0.02)


def wait_for(condition, what, timeout=15.0):
    end = time.time() + timeout
    while time.time() < end:
        try:
            result = condition()
        except Exception:  # the tree changes while it is read
            result = None
        if result:
            return result
        pump(0.1)
    check(False, "timed out waiting for " + what)
    return None


def walk(o):
    yield o
    for i in range(o.childCount):
        c = o.getChildAtIndex(i)
        if c is not None:
            yield from walk(c)


def showing(o):
    return o.getState().contains(pyatspi.STATE_SHOWING)


def find_app():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        a = desktop.getChildAtIndex(i)
        if a is not None and a.name == "tessar":
            return a
    return None


def active_window(app, title_start):
    for i in range(app.childCount):
        w = app.getChildAtIndex(i)
        if w is not None and w.name.startswith(title_start) and showing(w):
            return w
    return None


def focused(app):
    for o in walk(app):
        if o.getState().contains(pyatspi.STATE_FOCUSED):
            return o
    return None


def press(window, name, role="push button"):
    for o in walk(window):
        if o.name == name and o.getRoleName() == role and showing(o):
            o.queryAction().doAction(0)
            return True
    return check(False, "no showing %s named %r" % (role, name))


def key_return():
    pyatspi.Registry.generateKeyboardEvent(0xFF0D, None, pyatspi.KEY_SYM)


def answer(field, text):
    field.queryEditableText().setTextContents(text)
    pump(0.2)
    key_return()


NUMBER = r"-?\d+(?: \d+/\d+)?|-?\d+/\d+"


def number(text):
    text = text.strip()
    sign = -1 if text.startswith("-") else 1
    text = text.lstrip("-")
    total = Fraction(0)
    for part in text.split():
        total += Fraction(part)
    return sign * total


def fraction_text(v):
    return str(v.numerator) if v.denominator == 1 else "%d/%d" % (v.numerator, v.denominator)


def solve_two_points(question):
    """Themes 1 and 2: the line through A and B, a point of it with one coordinate given."""
    pts = re.search(r"A \( (%s), (%s) \) en B \( (%s), (%s) \)" % ((NUMBER,) * 4), question)
    if not pts:
        return None
    x1, y1, x2, y2 = (number(g) for g in pts.groups())
    known = re.search(r"\( x , (%s) \)" % NUMBER, question)
    if known:
        y = number(known.group(1))
        return fraction_text(x1 + (y - y1) * (x2 - x1) / (y2 - y1))
    known = re.search(r"\( (%s) , y \)" % NUMBER, question)
    if known:
        x = number(known.group(1))
        return fraction_text(y1 + (x - x1) * (y2 - y1) / (x2 - x1))
    return None


def tree_checks(window, label):
    objects = list(walk(window))
    frames = [o for o in objects[1:] if o.getRoleName() == "frame"]
    check(not frames, "%s: no role 'frame' inside the window (%d found)" % (label, len(frames)))
    hidden = []
    for o in objects[1:]:
        if showing(o) and not showing(o.parent):
            hidden.append("%s %r" % (o.getRoleName(), o.name))
    check(not hidden, "%s: nothing shows inside a hidden or covered control %s" % (label, hidden[:5]))
    return objects


def help_checks(app, menu):
    """The help page is a document of paragraphs, read with OK when the help opens."""
    events.clear()
    if not press(menu, "Help"):
        return
    helpscreen = wait_for(lambda: active_window(app, "Tessar Algebra: Aanvullende informatie"), "the help screen")
    if not helpscreen:
        return
    objects = tree_checks(helpscreen, "help")
    documents = [o for o in objects if o.getRoleName() == "document frame" and showing(o)]
    check(len(documents) == 1, "the help page is one document")
    paragraphs = [o.name for d in documents for o in walk(d) if o.getRoleName() == "paragraph"]
    print("help paragraphs: %r" % paragraphs[:3])
    check("Dit programma bestaat uit drie delen:" in paragraphs, "the help page's text is in the tree")
    check(any(p.startswith("- Verwante grafieken:") and p.endswith("etc.") for p in paragraphs),
          "a paragraph of two lines is one text")
    ok = wait_for(lambda: (lambda f: f if f is not None and f.name == "OK" else None)(focused(app)),
                  "OK to get the focus in the help")
    if ok:
        check(ok.description.startswith("Hoofdmenu - informatie\nDit programma bestaat uit drie delen:"),
              "the page is read with OK when the help opens")
    press(helpscreen, "OK")
    wait_for(lambda: active_window(app, "Tessar Algebra") and showing(menu), "the menu after the help")


def products_checks(app, menu):
    """The products demonstration's six choices are buttons named with their whole identity."""
    if not press(menu, "Merkwaardige Produkten"):
        return
    screen = wait_for(lambda: active_window(app, "Merkwaardige Produkten Demonstratie"), "the products demonstration")
    if not screen:
        return
    tree_checks(screen, "products chooser")
    names = [o.name for o in walk(screen) if o.getRoleName() == "push button" and o.name.startswith("haakje openen")]
    print("products choices: %r" % names[:2])
    check(len(names) == 6, "the six choices are buttons (%d found)" % len(names))
    check("haakje openen a min b haakje sluiten keer haakje openen a plus b haakje sluiten is a kwadraat min b "
          "kwadraat" in names, "a choice is named with its whole identity")
    # A demonstration step's new text is told with Doorgaan.
    press(screen, names[0])
    doorgaan = wait_for(lambda: next((o for o in walk(screen) if o.name == "Doorgaan" and showing(o)), None),
                        "Doorgaan in the products demonstration")
    if doorgaan:
        said = []
        for _ in range(3):
            doorgaan.queryAction().doAction(0)
            pump(0.5)
            said.append(doorgaan.description)
        print("demonstration steps: %r" % said)
        check("Hoe groot is de oppervlakte ?" in said, "a demonstration step's new text is told with Doorgaan")
        # Einde ends the demonstration first, back to the chooser.
        press(screen, "Einde")
        pump(0.5)
    press(screen, "Einde")
    wait_for(lambda: showing(menu), "the menu after the products demonstration")


def main():
    for t in ("object:property-change:accessible-description", "object:state-changed:focused", "focus:"):
        pyatspi.Registry.registerEventListener(on_event, t)

    app = wait_for(find_app, "the program on the accessibility bus", timeout=30)
    if not app:
        return 1
    menu = wait_for(lambda: active_window(app, "Tessar Algebra"), "the main menu")
    if not menu:
        return 1
    objects = tree_checks(menu, "menu")
    buttons = {o.name for o in objects if o.getRoleName() == "push button" and showing(o)}
    for name in ("Demo / Uitleg", "Oefenen", "Rechte-Lijn-Test", "Merkwaardige Produkten", "Kwadraat-Test",
                 "Formule & Transformeren", "Formule-Zoek-Test", "Einde", "Help"):
        check(name in buttons, "menu button %r by name" % name)

    help_checks(app, menu)
    products_checks(app, menu)

    # The first "Oefenen" is the one in "Rechte Lijnen".
    groups = [o for o in objects if o.getRoleName() == "panel" and o.name == "Rechte Lijnen"]
    check(len(groups) == 1, "the group 'Rechte Lijnen' is a panel")
    if not groups or not press(groups[0], "Oefenen"):
        return 1
    screen = wait_for(lambda: active_window(app, "Rechte Lijnen: Oefenen"), "the lines practice screen")
    if not screen:
        return 1
    objects = tree_checks(screen, "selection")
    boxes = [o.name for o in objects if o.getRoleName() == "check box"]
    check(len(boxes) == 15 and len(set(boxes)) == 15, "the 15 theme boxes have 15 different names")
    check("Formule + formule, Gevraagd: hoek ?" in boxes, "a theme box says what it asks")
    score = [o for o in objects if o.name == "999 uit 999"]
    check(not any(showing(o) for o in score), "the score panel under the level box is not offered")
    check(not any(showing(o) for o in objects if o.name == "Doorgaan"), "the hidden Doorgaan is not showing")

    for box in ("Twee punten + y, Gevraagd: x ?", "Twee punten + x, Gevraagd: y ?"):
        press(screen, box, "check box")
    pump(0.3)
    events.clear()
    press(screen, "START")
    field = wait_for(lambda: (lambda f: f if f is not None and f.getRoleName() == "text" else None)(focused(app)),
                     "the answer field to get the focus after START")
    if not field:
        return 1
    question = field.description
    print("question: %r" % question)
    check(field.name == "x-coörd.", "the field is named by its label: %r" % field.name)
    labels = [r.getTarget(0).name for r in field.getRelationSet()
              if r.getRelationType() == pyatspi.RELATION_LABELLED_BY]
    check(labels == ["x-coörd.:"], "the field is labelled by its label: %r" % labels)
    check(question.startswith("Gegeven:") and "Gevraagd:" in question,
          "the question is the field's description")
    check(any(e[0] == "focus:" and e[2] == "text" and e[3] == question for e in events),
          "the focus event of the field carries the question")
    right = solve_two_points(question)
    if not check(right is not None, "the question can be read: %r" % question):
        return 1
    wrong = fraction_text(Fraction(right) + 1)

    events.clear()
    answer(field, wrong)
    doorgaan = wait_for(lambda: (lambda f: f if f is not None and f.name == "Doorgaan" else None)(focused(app)),
                        "Doorgaan to get the focus after a wrong answer")
    if not doorgaan:
        return 1
    print("feedback: %r" % doorgaan.description)
    check("Jammer! Tweede poging!" in doorgaan.description, "a wrong answer is spoken with Doorgaan")
    check(any(e[0].startswith("object:property-change:accessible-description") and e[1] == "Doorgaan"
              for e in events), "readers are told that Doorgaan's description changed")

    events.clear()
    key_return()
    field = wait_for(lambda: (lambda f: f if f is not None and f.getRoleName() == "text" else None)(focused(app)),
                     "the field to get the focus for the second attempt")
    if not field:
        return 1
    check(field.description == question, "the second attempt asks the same question")
    answer(field, right)
    doorgaan = wait_for(lambda: (lambda f: f if f is not None and f.name == "Doorgaan"
                                 and "GOED" in f.description else None)(focused(app)),
                        "Doorgaan with the feedback after a right answer")
    if not doorgaan:
        return 1
    print("feedback: %r" % doorgaan.description)
    check(doorgaan.description.startswith("Ingegeven") or "GOED" in doorgaan.description,
          "a right answer is spoken with Doorgaan")
    check("Gegeven:" not in doorgaan.description, "the feedback is what was written after the answer")
    check(doorgaan.description.endswith("\nStand: 1 punt bij 1 opgave"), "the booking feedback says the score")

    key_return()
    field = wait_for(lambda: (lambda f: f if f is not None and f.getRoleName() == "text"
                              and f.name == "y-coörd." else None)(focused(app)),
                     "the next item's field named 'y-coörd.'")
    if field:
        check("Gevraagd:" in field.description, "the next question is the field's description")
    tree_checks(active_window(app, "Rechte Lijnen: Oefenen"), "asking")
    return 1 if failures else 0


if __name__ == "__main__":
    rc = main()
    print("%d check(s) failed" % len(failures) if rc else "all checks passed", flush=True)
    sys.exit(rc)
