"""Fails the build on an include against the layers, a help link that leads nowhere or an unfinished translation."""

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
WITHOUT_WIDGETS = {"reports", "alerting", "core", "contract", "logstore", "mail", "webserver"}
LANGUAGES = ["en", "ko"]


def layer_of(path):
    return next((layer for layer in LAYERS if path.startswith(layer + "/")), None)


def may_include(layer, other):
    if other == "widgets" and layer in WITHOUT_WIDGETS:
        return False
    if other in ("updater", "tools", "probes") and layer not in ("station", "updater", "tools", "probes"):
        return layer == "ui/main" and other != "probes"
    return LAYERS.index(other) >= LAYERS.index(layer)


def include_faults(name, text):
    layer = layer_of(name)
    if layer is None:
        yield f"src/{name}: lies in no layer"
        return
    for included in re.findall(r'^#include "(.+)"', text, re.M):
        other = layer_of(included)
        if ".." in included or (other and not may_include(layer, other)):
            yield f"src/{name}: may not include {included}"


def topic_faults(origin, topic, languages):
    page, _, anchor = topic.partition("#")
    for language in languages:
        file = ROOT / "resources/help" / language / page
        if not file.is_file() or (anchor and f'name="{anchor}"' not in file.read_text()):
            yield f"{origin}: no help topic {topic} in help/{language}"


def faults():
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

    for file in sorted((ROOT / "resources/translations").glob("*/*.ts")):
        for message in ElementTree.parse(file).iter("message"):
            source, translation = message.findtext("source"), message.find("translation")
            if translation.get("type") == "unfinished" or not translation.text:
                yield f"{file.relative_to(ROOT)}: {source!r} is not translated"
            elif set(re.findall(r"%\d", source)) != set(re.findall(r"%\d", translation.text)):
                yield f"{file.relative_to(ROOT)}: the translation of {source!r} has other placeholders"


sys.exit("\n".join(faults()) or 0)
