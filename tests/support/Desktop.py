#!/usr/bin/env python3
"""Plays a user at the station's windows from outside: it finds widgets through the accessibility bus by their
role and text, and clicks and types through the X server. Each step waits for what it needs and fails when that
does not come. `Desktop.py STEP ARGUMENT...` prints what the step saw, one row a line, cells split by tabs.
"""

import functools
import glob
import os
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree as ElementTree

import pyatspi

BOUND = 60  # seconds; only a hang crosses it
SOURCES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")


class Failure(Exception):
    pass


def wait(condition, what, bound=BOUND):
    end = time.monotonic() + bound
    while True:
        try:
            found = condition()
        except Exception:  # a widget that went away while it was looked at
            found = None
        if found:
            return found
        if time.monotonic() > end:
            raise Failure(f"{what} did not happen within {bound} s")
        time.sleep(0.1)


def stripped(text):
    """A text as the accessibility bus names a widget: without the marks of its underlined letter."""
    return text.replace("&&", "\0").replace("&", "").replace("\0", "&")


@functools.cache
def translations():
    """The English texts and what the station shows in their place, when it runs in Korean."""
    if not os.environ.get("LC_ALL", "").startswith("ko"):
        return {}
    files = glob.glob(os.path.join(SOURCES, "resources", "translations", "ko", "*.ts"))
    with tempfile.TemporaryDirectory() as folder:
        qt = os.path.join(folder, "qtbase_ko.ts")
        subprocess.run(["/usr/lib/qt6/bin/lconvert", "-i", "/usr/share/qt6/translations/qtbase_ko.qm", "-o", qt],
                       check=True)
        found = {}
        for file in files + [qt]:
            for message in ElementTree.parse(file).iter("message"):
                source, translation = message.findtext("source"), message.findtext("translation")
                if source and translation:
                    found.setdefault(stripped(source), set()).add(stripped(translation))
    return found


def named(node, text):
    return node.name == text or node.name in translations().get(text, ())


def nodes(root):
    yield root
    for i in range(root.childCount):
        child = root.getChildAtIndex(i)
        if child is not None:
            yield from nodes(child)


def has(node, state):
    return node.getState().contains(state)


def showing(node):
    return has(node, pyatspi.STATE_SHOWING)


def find(root, role, name=None):
    return next((node for node in nodes(root) if node.getRoleName() == role and (name is None or named(node, name))
                 and showing(node)), None)


def expect(root, role, name):
    return wait(lambda: find(root, role, name), f'the {role} "{name}"')


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    return wait(lambda: next((app for app in desktop if app and app.name == "Quorvane Network Monitor"), None),
                "the start of the station")


def station():
    """The main window, whose title names the view shown."""
    return wait(lambda: next((w for w in application() if w and w.getRoleName() == "frame" and showing(w)), None),
                "the main window")


def window(title, role="dialog"):
    return wait(lambda: next((w for w in application() if w and w.getRoleName() == role and named(w, title)
                              and showing(w)), None), f'the window "{title}"')


def closed(title):
    wait(lambda: not any(named(w, title) for w in application() if w), f'the end of the window "{title}"')


def shot(name):
    folder = os.environ.get("QUORVANE_SHOTS")
    if folder:
        language = "Korean" if translations() else "English"
        subprocess.run(["import", "-window", "root", os.path.join(folder, f"desktop-{language}-{name}.png")],
                       check=True)


# Input goes through the X server as a user's would. An action of the accessibility bus would not return while
# a dialog that it opens is shown.

def x_windows():
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--class", "Quorvane Network Monitor"],
                           capture_output=True, text=True)
    return set(found.stdout.split())


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "50", *names], check=True)


def click(node, button=1):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    x, y = box.x + min(box.width // 2, 20), box.y + box.height // 2
    subprocess.run(["xdotool", "mousemove", "--sync", str(x), str(y), "click", str(button)], check=True)


def press(root, role, name):
    click(wait(lambda: next((node for node in nodes(root) if node.getRoleName() == role and named(node, name)
                             and showing(node) and has(node, pyatspi.STATE_ENABLED)), None),
               f'the {role} "{name}" to be enabled'))


def popup(open_it, what):
    """Menus and the lists of combo boxes are no part of the accessible tree: they are seen as new windows."""
    before = x_windows()
    open_it()
    wait(lambda: x_windows() - before, what)


def context_menu(node, key):
    """Chooses an item of the node's context menu by its underlined letter."""
    popup(lambda: click(node, 3), f'the context menu of "{node.name}"')
    keys(key)


def menu_bar(title, key):
    popup(lambda: press(station(), "menu item", title), f'the menu "{title}"')
    keys(key)


def type_into(field, text, what):
    field.queryEditableText().setTextContents(text)
    wait(lambda: field.queryText().getText(0, -1) == text, f'"{text}" in {what}')


def fill(root, label, text):
    """A field that a label names."""
    type_into(expect(root, "text", label), text, f'the field "{label}"')


def fill_beside(root, label, text):
    """A field beside a label that does not name it."""
    def field():
        seen = False
        for node in nodes(root):
            if node.getRoleName() == "label" and named(node, label) and showing(node):
                seen = True
            elif seen and node.getRoleName() == "text" and showing(node):
                return node
        return None
    type_into(wait(field, f'the field beside "{label}"'), text, f'the field beside "{label}"')


def choose(root, label, item):
    """Picks an item of the combo box after a label by typing its name into the open list."""
    def combo():
        for node in nodes(root):
            if node.getRoleName() == "label" and named(node, label) and showing(node):
                siblings = list(node.parent)
                following = siblings[siblings.index(node) + 1:]
                return next((n for n in following[:1] if n.getRoleName() == "combo box"), None)
        return None
    box = wait(combo, f'the combo box "{label}"')
    popup(lambda: click(box), f'the list of "{label}"')
    subprocess.run(["xdotool", "type", "--delay", "50", item], check=True)
    keys("Return")
    wait(lambda: box.name == item, f'"{item}" chosen in "{label}"')


def check(root, name):
    """Checks an item of a tree of check boxes, as the space bar does."""
    item = expect(root, "table cell", name)
    click(item)
    keys("space")
    wait(lambda: has(item, pyatspi.STATE_CHECKED), f'"{name}" checked')


def rows(table):
    cells = table.queryTable()
    return [[cells.getAccessibleAt(row, column).name for column in range(cells.nColumns)]
            for row in range(cells.nRows)]


def show(lines):
    for line in lines:
        print("\t".join(line))


def tree_cells():
    network = next(node for node in nodes(station()) if node.getRoleName() == "tree" and showing(node))
    return [[cell.name] for cell in nodes(network) if cell.getRoleName() == "table cell"]


def registry():
    """The accessibility registry answers, so that the station's bridge finds it ready when it starts."""
    wait(lambda: pyatspi.Registry.getDesktop(0).childCount >= 0, "an answer of the accessibility registry")


# The steps, in the order in which a new user takes them.

def welcome():
    """The first start tells where the files go."""
    box = window("Quorvane Network Monitor 4.1")
    expect(box, "label", "User folder")
    shot("first-start")
    press(box, "push button", "Close")
    closed("Quorvane Network Monitor 4.1")


def add_group(name):
    context_menu(expect(station(), "table cell", "Quorvane"), "n")
    wizard = window("New ServerGroup")
    fill(wizard, "ServerGroup name :", name)
    press(wizard, "push button", "Add")
    closed("New ServerGroup")
    expect(station(), "table cell", name)


def scan(group, address):
    """Has the new-server wizard look for the services of one address."""
    context_menu(expect(station(), "table cell", group), "n")
    wizard = window("New Server")
    press(wizard, "radio button", "Single server")
    fill(wizard, "IP address :", address)
    press(wizard, "push button", "Next >")
    expect(wizard, "label", "Select Services to discover")
    press(wizard, "push button", "Next >")
    return wizard


def add_server(group, address, name):
    """Runs the new-server wizard on one address with the services it offers, and prints what it found."""
    wizard = scan(group, address)
    hosts = wait(lambda: next((n for n in nodes(wizard) if n.getRoleName() == "tree" and showing(n)
                               and rows(n) and rows(n)[0][0] == address), None), "the list of hosts")
    wait(lambda: find(wizard, "push button", "Finish") and has(find(wizard, "push button", "Finish"),
                                                               pyatspi.STATE_ENABLED), "the end of the scan", 120)
    found = rows(hosts)
    fill_beside(wizard, "Name :", name)
    shot("new-server")
    press(wizard, "push button", "Finish")
    closed("New Server")
    show(found)


def network():
    """Unfolds the network tree and prints it."""
    main = station()
    press(main, "page tab", "Network")
    context_menu(expect(main, "table cell", "Quorvane"), "e")
    show(tree_cells())


def mail_settings(server, sender):
    press(station(), "push button", "Notification Settings")
    sheet = window("Notification Setting")
    fill(sheet, "SMTP server :", server)
    fill(sheet, "Sender :", sender)
    shot("notification-setting")
    press(sheet, "push button", "OK")
    closed("Notification Setting")


def add_notification(name, account):
    """A notification group that sends e-mail to one account."""
    main = station()
    press(main, "page tab", "Notifications")
    context_menu(expect(main, "table cell", "Notifications"), "g")
    sheet = window("New Notification group")
    fill(sheet, "Name :", name)
    click(expect(sheet, "list item", "E-mail"))
    click(expect(sheet, "check box", None))  # "Use 'E-mail' notification", the page's only one
    fill_beside(sheet, "Account :", account)
    press(sheet, "push button", "Add")
    expect(sheet, "list item", account)
    shot("new-notification-group")
    press(sheet, "push button", "OK")
    closed("New Notification group")
    expect(main, "table cell", name)


def notify(service, group):
    """Has the service alert the notification group."""
    main = station()
    press(main, "page tab", "Network")
    context_menu(expect(main, "table cell", service), "r")
    sheet = window(service)
    press(sheet, "page tab", "Alert")
    choose(sheet, "Notifications :", group)
    shot("service-alert")
    press(sheet, "push button", "OK")
    closed(service)


def properties(service):
    """Opens the property sheet of a service."""
    main = station()
    press(main, "page tab", "Network")
    context_menu(expect(main, "table cell", "Quorvane"), "e")
    context_menu(expect(main, "table cell", service), "r")


def html_view(name, group):
    """Defines a view of the group's services and starts the web server that publishes it."""
    press(station(), "push button", "HTML View")
    sheet = window("HTML View")
    press(sheet, "page tab", "HTML View")
    press(sheet, "push button", "Add")
    wizard = window("HTML view wizard")
    fill(wizard, "Name : ", name)
    press(wizard, "push button", "Next >")
    check(wizard, group)
    press(wizard, "push button", "Finish")
    closed("HTML view wizard")
    views = wait(lambda: next((rows(n) for n in nodes(sheet) if n.getRoleName() == "tree" and showing(n) and rows(n)),
                              None), "the new view in the list")
    press(sheet, "page tab", "Web Server")
    press(sheet, "push button", "Start service")
    expect(sheet, "push button", "Stop service")
    wait(lambda: not has(find(sheet, "push button", "Start service"), pyatspi.STATE_ENABLED),
         "the start of the web server")
    shot("html-view")
    press(sheet, "push button", "OK")
    closed("HTML View")
    show(views)


def start():
    press(station(), "push button", "Start monitoring")
    expect(station(), "push button", "Stop monitoring")


def results():
    """The rows of the Monitoring results bar."""
    table = next(n for n in nodes(station()) if n.getRoleName() == "table" and showing(n))
    shot("results")
    show(rows(table))


def alert_log():
    menu_bar("View", "n")
    main = wait(lambda: station() if any(station().name.endswith(f"[{title}]")
                                         for title in {"Notification Log", *translations().get("Notification Log", ())})
                else None, "the notification log")
    view = expect(main, "frame", "Notification Log")
    log = wait(lambda: next((n for n in nodes(view) if n.getRoleName() == "tree" and rows(n)), None),
               "a row in the notification log")
    shot("alert-log")
    show(rows(log))


def report(group):
    """A daily HTML report on the group's services, of today."""
    press(station(), "push button", "Report Wizard")
    wizard = window("Report Wizard")
    expect(wizard, "radio button", "Daily report")
    if not has(find(wizard, "radio button", "HTML"), pyatspi.STATE_CHECKED):
        press(wizard, "radio button", "HTML")
    shot("report-wizard")
    press(wizard, "push button", "Next >")
    check(wizard, group)
    press(wizard, "push button", "Finish")
    closed("Report Wizard")


def quit():
    menu_bar("File", "x")
    question = window("Quorvane Network Monitor", "alert")
    expect(question, "label", "Do you want to stop monitoring and exit Quorvane Network Monitor?")
    press(question, "push button", "Yes")


STEPS = {
    "registry": registry,
    "welcome": welcome,
    "add-group": add_group,
    "add-server": add_server,
    "network": network,
    "mail-settings": mail_settings,
    "add-notification": add_notification,
    "notify": notify,
    "properties": properties,
    "scan": scan,
    "html-view": html_view,
    "start": start,
    "results": results,
    "alert-log": alert_log,
    "report": report,
    "quit": quit,
}

if __name__ == "__main__":
    step = sys.argv[1]
    try:
        STEPS[step](*sys.argv[2:])
    except Exception as error:
        try:
            shot(f"failed-{step}")
        finally:
            print(f"{step}: {error}", file=sys.stderr)
            sys.exit(1)
