"""Expands our few additions to SVG (variables, mixed colours, includes) into a drawing that stands alone."""

import hashlib
import re
import xml.etree.ElementTree as Xml

from output import ContentError, blame, read_text

NAMESPACE = "http://www.w3.org/2000/svg"
# These match only a call with no other inside it, so nested calls are resolved from the inside out.
VARIABLE = re.compile(r"var\(--([\w-]+)\)")
MIX = re.compile(r"mix\(\s*#([0-9a-fA-F]{6})\s*,\s*#([0-9a-fA-F]{6})\s*,\s*([0-9]*\.?[0-9]+)\s*\)")


def parse(text):
    try:
        root = Xml.fromstring(text)
    except Xml.ParseError as error:
        raise ContentError(str(error)) from None
    for element in root.iter():
        element.tag = element.tag.removeprefix(f"{{{NAMESPACE}}}")
    return root


def serialise(root):
    root.set("xmlns", NAMESPACE)
    return Xml.tostring(root, encoding="unicode")


def mix(match):
    share = min(float(match[3]), 1)
    channels = zip(bytes.fromhex(match[1]), bytes.fromhex(match[2]))
    return "#" + bytes(round(first + (second - first) * share) for first, second in channels).hex()


def substitute(text, variables):
    def look_up(match):
        if match[1] not in variables:
            raise ContentError(f"{match[0]} is neither in the palette nor a parameter")
        return variables[match[1]]

    for call, resolve in ((VARIABLE, look_up), (MIX, mix)):
        while call.search(text):
            text = call.sub(resolve, text)
    if "var(" in text or "mix(" in text:
        raise ContentError(f'cannot read "{text}"')
    return text


class Studio:
    """The drawings of an art folder, and the palette they are painted with."""

    def __init__(self, folder, palette):
        self.folder = folder
        self.palette = palette
        self.texts = {}

    def __repr__(self):
        """All that an excerpt's drawings depend on: the cache key of a clip is made from it."""
        return repr((self.palette, self.texts))

    def excerpt(self, paths):
        """A studio that holds just these drawings and what they include, and needs the folder no more."""
        excerpt, paths = Studio(None, self.palette), list(paths)
        while paths:
            path = paths.pop()
            if path not in excerpt.texts:
                excerpt.texts[path] = self.text(path)
                with blame(path):
                    paths += [each.get("href", "") for each in parse(self.texts[path]).iter("include")]
        return excerpt

    def text(self, path):
        if path not in self.texts:
            if self.folder is None or not (self.folder / path).is_file():
                raise ContentError(f'there is no drawing "{path}"')
            self.texts[path] = read_text(self.folder / path)
        return self.texts[path]

    def draw(self, text, parameters=None, includers=()):
        """The expanded root of a drawing. Its <defaults> stand in for the parameters that are not given."""
        root, parameters = parse(text), parameters or {}
        unique = hashlib.sha1(repr((text, parameters)).encode()).hexdigest()[:10]
        variables = self.palette | {"id": f"id{unique}"} | parameters
        for defaults in root.findall("defaults"):
            for name, value in defaults.items():
                variables[name] = parameters[name] if name in parameters else substitute(value, variables)
        root[:] = [child for child in root if child.tag not in ("defaults", "variant", "variants")]
        self.expand(root, variables, includers)
        return root

    def expand(self, element, variables, includers):
        for name, value in element.items():
            with blame(f"<{element.tag} {name}>"):
                element.set(name, substitute(value, variables))
        element.text = element.text and substitute(element.text, variables)
        for child in element:
            self.expand(child, variables, includers)
        if element.tag == "include":
            self.include(element, includers)

    def include(self, element, includers):
        """Turns the element into a group that holds the other drawing."""
        parameters = element.attrib
        path = parameters.pop("href", "")
        if path in includers:
            raise ContentError(f'"{path}" includes itself')
        element.tag = "g"
        element.attrib = {name: parameters.pop(name) for name in ("transform", "opacity") if name in parameters}
        text = self.text(path)
        with blame(path):
            element[:] = self.draw(text, parameters, (*includers, path))
