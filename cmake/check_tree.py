"""Fails the build on an include or a link against the layers, a help link or picture that leads nowhere or an
unfinished translation."""

import re
import sys
from pathlib import Path
from xml.etree import ElementTree

ROOT = Path(__file__).resolve().parent.parent

# A folder includes from the rows below its own and from the folders to its right.
ROWS = [
    ["station"],
    ["ui/main"],
    ["ui/dialogs", "ui/alerting", "ui/common"],
    ["reports", "alerting"],
    ["core", "updater", "tools", "probes"],
    ["script"],
    ["contract", "logstore", "mail", "webserver", "widgets"],
    ["platform"],
    ["base"],
]
LAYERS = [folder for row in ROWS for folder in row]
# Only these folders have windows; in script/ only the runners, for their error box.
WITH_WIDGETS = ["station", "ui/", "updater", "tools", "probes", "script/lumscript", "script/vbsrun", "widgets"]
LANGUAGES = ["en", "ko"]
# The headers of Qt's widgets, which a folder without windows does not include.
WIDGET_HEADERS = {
    header.name
    for module in ("QtWidgets", "QtSvgWidgets")
    for folder in Path("/usr/include").glob(f"*/qt6/{module}")
    for header in folder.iterdir()
    if header.name[:1] == "Q" and "." not in header.name
}


def layer_of(path):
    return next((layer for layer in LAYERS if path.startswith(layer + "/")), None)


def has_widgets(name):
    return any(name == folder or name.startswith(folder.rstrip("/") + "/") for folder in WITH_WIDGETS)


def may_include(layer, other):
    if other in ("updater", "tools", "probes") and layer not in ("station", "updater", "tools", "probes"):
        return layer == "ui/main" and other != "probes"
    return LAYERS.index(other) >= LAYERS.index(layer)


def include_faults(name, text):
    layer = layer_of(name)
    if layer is None:
        yield f"src/{name}: lies in no layer"
        return
    for included in re.findall(r'^\s*#\s*include\s*"(.+)"', text, re.M):
        other = layer_of(included)
        if ".." in included or (other and not may_include(layer, other)):
            yield f"src/{name}: may not include {included}"
        elif not (ROOT / "src" / included).is_file():
            # A path from the including folder would pass by the layers.
            yield f"src/{name}: includes {included}, which is no path from src/"
        elif other == "widgets" and not has_widgets(name):
            yield f"src/{name}: has no windows, so may not include {included}"
    if not has_widgets(name):
        for included in re.findall(r'^\s*#\s*include\s*<(?:QtWidgets/|QtSvgWidgets/)?(\w+)>', text, re.M):
            if included in WIDGET_HEADERS:
                yield f"src/{name}: has no windows, so may not include <{included}>"


def components():
    """Each target that a CMakeLists.txt of src/ makes: its name, its folder, whether it has widgets, what it links."""
    for file in sorted((ROOT / "src").rglob("CMakeLists.txt")):
        folder = str(file.parent.relative_to(ROOT / "src"))
        text = re.sub(r"#.*", "", file.read_text())
        for kind, arguments in re.findall(r"\badd_(component|probe)\(([^)]*)\)", text):
            words = arguments.split()
            links = []
            if "LINK" in words:
                for word in words[words.index("LINK") + 1 :]:
                    if word in ("PACKAGES", "OUTPUT_NAME", "WIDGETS"):
                        break
                    links.append(word)
            yield words[0], folder, kind == "probe" or "WIDGETS" in words, links


def link_faults():
    if not WIDGET_HEADERS:
        yield "no headers of Qt's widgets below /usr/include: the check of folders without windows cannot run"
    made = list(components())
    folder_of = {name: folder for name, folder, _, _ in made}
    widgets_of = {name: widgets for name, _, widgets, _ in made}
    for name, folder, widgets, links in made:
        layer = layer_of(folder + "/")
        if widgets and not has_widgets(folder):
            yield f"src/{folder}: {name} has no windows, so may not use Qt's widgets"
        for link in links:
            if link in folder_of:
                other = layer_of(folder_of[link] + "/")
                if layer and other and not may_include(layer, other):
                    yield f"src/{folder}: {name} may not link {link} of src/{folder_of[link]}"
                elif widgets_of[link] and not widgets:
                    yield f"src/{folder}: {name} has no windows, so may not link {link}"
            elif link in ("Qt6::Widgets", "Qt6::SvgWidgets") and not widgets:
                yield f"src/{folder}: {name} has no windows, so may not link {link}"


def topic_faults(origin, topic, languages):
    page, _, anchor = topic.partition("#")
    for language in languages:
        file = ROOT / "resources/help" / language / page
        if not file.is_file() or (anchor and f'name="{anchor}"' not in file.read_text()):
            yield f"{origin}: no help topic {topic} in help/{language}"


# A probe's description: "Monitor ... ." (the keys of the texts are in lower case).
DESCRIPTION = re.compile(r"monitor .+\.$")

# The names that Qt's own Korean gives the buttons of a wizard, which a text that names one must use.
WIZARD_BUTTONS_KO = {"Back": "뒤로", "Next": "다음", "Finish": "완료", "Cancel": "취소"}


def wording_faults():
    """One English text reads the same in every window, a label "X :" as the text X does, the probes describe
    themselves in the same words, and a text that names a wizard's button by the name that the button shows."""
    for language in sorted(path.name for path in (ROOT / "resources/translations").iterdir()):
        seen = {}
        for file in sorted((ROOT / "resources/translations" / language).glob("*.ts")):
            for message in ElementTree.parse(file).iter("message"):
                # "Down alert" in a message and "DOWN alert" on a page are one word.
                key = (message.findtext("source").lower(), message.findtext("comment"))
                seen.setdefault(key, {}).setdefault(message.findtext("translation"), file.name)
        for (source, comment), translations in seen.items():
            where = ", ".join(f"{text!r} in {name}" for text, name in translations.items())
            if len(translations) > 1:
                yield f"translations/{language}: {source!r} reads {where}"
            bare = seen.get((source[:-2], comment), {}) if source.endswith(" :") else {}
            if any(text[:-2] not in bare for text in translations) and bare:
                yield f"translations/{language}: {source!r} reads {where}, but {source[:-2]!r} {' or '.join(bare)}"
            if language != "ko":
                continue
            for button in re.findall(r"\b(Back|Next|Finish|Cancel) button", source):
                if not all(f"{WIZARD_BUTTONS_KO[button]} 단추" in text for text in translations):
                    yield f"translations/{language}: {source!r} names the button {button} otherwise: {where}"
        # "Monitor DNS server." and "Monitor MySQL server." describe two probes in the same words.
        endings = {}
        for (source, comment), translations in seen.items():
            if DESCRIPTION.match(source):
                for text in translations:
                    endings.setdefault(text.split()[-1] if text and text.split() else "", source)
        if len(endings) > 1:
            where = ", ".join(f"{ending!r} in {source!r}" for ending, source in sorted(endings.items()))
            yield f"translations/{language}: the descriptions of the probes end in {where}"


def faults():
    yield from link_faults()
    for file in sorted((ROOT / "src").rglob("*")):
        if file.suffix in (".cpp", ".h"):
            name, text = str(file.relative_to(ROOT / "src")), file.read_text()
            yield from include_faults(name, text)
            # A topic is a THelpTopic, or a braced page name where one is made of it.
            topics = re.findall(r'THelpTopic\b[\w =]*\{"([^"]+)"\}', text)
            topics += re.findall(r'\{"(\w+\.htm(?:#\w+)?)"\}', text)
            for topic in sorted(set(topics)):
                yield from topic_faults(f"src/{name}", topic, LANGUAGES)

    for file in sorted((ROOT / "resources/help").glob("*/*.htm")):
        origin = file.relative_to(ROOT)
        yield from topic_faults(origin, file.name, LANGUAGES)
        for link in re.findall(r'href="([\w.]*#\w+|\w+\.htm)"', file.read_text()):
            yield from topic_faults(origin, file.name + link if link[0] == "#" else link, [file.parent.name])
        for picture in re.findall(r'<img [^>]*src="([^"]+)"', file.read_text()):
            if not (file.parent / picture).is_file():
                yield f"{origin}: no picture {picture} in help/{file.parent.name}"

    yield from wording_faults()
    for file in sorted((ROOT / "resources/translations").glob("*/*.ts")):
        for message in ElementTree.parse(file).iter("message"):
            source, translation = message.findtext("source"), message.find("translation")
            if translation.get("type") == "unfinished" or not translation.text:
                yield f"{file.relative_to(ROOT)}: {source!r} is not translated"
            else:
                # A translator's comment may offer places that only some languages show.
                places = set(re.findall(r"%\d", source))
                offered = set(re.findall(r"%\d", message.findtext("extracomment") or ""))
                if not places <= set(re.findall(r"%\d", translation.text)) <= places | offered:
                    yield f"{file.relative_to(ROOT)}: the translation of {source!r} has other placeholders"


sys.exit("\n".join(faults()) or 0)
