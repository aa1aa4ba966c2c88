#!/usr/bin/env python3
"""Checks that every link, in-page anchor and picture of the help page resolves.

  check_help.py PAGE             the page in the source tree, against its folder
  check_help.py --zip ZIP PAGE   the page inside the release zip, against its entries
  check_help.py --self-test      the checker finds each fault it is for

The help is read offline from the program's folder, so every link must be
relative, stay inside that folder, and name a file (and anchor) that is
there; every picture must be a real picture file. Exit status 0 when all
resolves, 1 with one line per fault otherwise.
"""
import html.parser
import os
import posixpath
import sys
import tempfile
import urllib.parse
import zipfile

# The signatures of the picture formats a browser shows.
PICTURE_MAGIC = (b"\x89PNG\r\n\x1a\n", b"GIF87a", b"GIF89a", b"\xff\xd8\xff")

# Attributes that make the browser fetch or follow something.
LINK_ATTRIBUTES = {
    ("a", "href"), ("area", "href"), ("link", "href"), ("img", "src"),
    ("script", "src"), ("iframe", "src"), ("source", "src"), ("embed", "src"),
}
PICTURE_ATTRIBUTES = {("img", "src")}


class Page(html.parser.HTMLParser):
    """The anchors a page defines and the links it makes, with their lines."""

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.anchors = {}      # anchor -> first line
        self.duplicates = []   # (anchor, line)
        self.links = []        # (line, tag, attribute, value)

    def handle_starttag(self, tag, attrs):
        line = self.getpos()[0]
        for name, value in attrs:
            if name == "id" or (tag == "a" and name == "name"):
                if value in self.anchors:
                    self.duplicates.append((value, line))
                else:
                    self.anchors[value] = line
            if (tag, name) in LINK_ATTRIBUTES:
                self.links.append((line, tag, name, value or ""))

    handle_startendtag = handle_starttag


def parse(text):
    page = Page()
    page.feed(text)
    page.close()
    return page


class Folder:
    """Files under a folder of the source tree, by their '/' paths."""

    def __init__(self, root):
        self.root = root

    def read(self, path):
        full = os.path.join(self.root, *path.split("/"))
        # Exact case: the zip and the tree are case-sensitive, even if Windows is not.
        parent, name = os.path.split(full)
        if not os.path.isfile(full) or name not in os.listdir(parent):
            return None
        with open(full, "rb") as f:
            return f.read()


class Zip:
    """Entries of a zip file, by their names."""

    def __init__(self, archive):
        self.archive = archive
        self.names = set(archive.namelist())

    def read(self, path):
        return self.archive.read(path) if path in self.names else None


def check(files, page_path):
    """Faults of the page at page_path (a '/' path inside files), as lines of text."""
    raw = files.read(page_path)
    if raw is None:
        return [f"{page_path}: the page itself is missing"]
    faults = []
    page = parse(raw.decode("cp1252", errors="replace"))
    for anchor, line in page.duplicates:
        faults.append(f"{page_path}:{line}: the anchor \"{anchor}\" is defined twice")
    pages = {page_path: page}
    base = posixpath.dirname(page_path)
    for line, tag, attribute, value in page.links:
        where = f"{page_path}:{line}: <{tag} {attribute}=\"{value}\">"
        parts = urllib.parse.urlsplit(value)
        if not value.strip():
            faults.append(f"{where}: empty link")
            continue
        if parts.scheme or parts.netloc or value.startswith(("/", "\\")):
            faults.append(f"{where}: not a relative link (the help is read offline)")
            continue
        if "\\" in value:
            faults.append(f"{where}: a backslash; links use '/'")
            continue
        path = urllib.parse.unquote(parts.path)
        target = page_path
        if path:
            target = posixpath.normpath(posixpath.join(base, path))
            if target == ".." or target.startswith("../"):
                faults.append(f"{where}: leads out of the program's folder")
                continue
            data = files.read(target)
            if data is None:
                faults.append(f"{where}: no file {target}")
                continue
            if (tag, attribute) in PICTURE_ATTRIBUTES and not data.startswith(PICTURE_MAGIC):
                faults.append(f"{where}: {target} is not a PNG, GIF or JPEG picture")
                continue
        if parts.fragment:
            if (tag, attribute) in PICTURE_ATTRIBUTES:
                faults.append(f"{where}: a picture with an anchor")
                continue
            if not target.lower().endswith((".htm", ".html")):
                faults.append(f"{where}: an anchor in {target}, which is no page")
                continue
            if target not in pages:
                pages[target] = parse(files.read(target).decode("cp1252", errors="replace"))
            anchor = urllib.parse.unquote(parts.fragment)
            if anchor not in pages[target].anchors:
                faults.append(f"{where}: no anchor \"{anchor}\" in {target}")
    return faults


# ---- the checker's own test: each fault it is for is found, and no other ----

PNG = b"\x89PNG\r\n\x1a\n" + b"\0" * 16

SELF_TEST_PAGE = """<!DOCTYPE html>
<html><body>
<h1 id="top">Help</h1>
<p id="kept"><a href="#kept">fine</a> <a href="other.htm#there">fine</a> <img src="help/a.png"></p>
<p><a href="#nowhere">1</a></p>
<p><img src="help/missing.png"></p>
<p><a href="other.htm#gone">3</a></p>
<p><img src="help/fake.png"></p>
<p><a href="http://example.invalid/">5</a></p>
<p><a href="../outside.htm">6</a></p>
<p><a href="help\\a.png">7</a></p>
<p id="top">8</p>
<p><a href="">9</a></p>
<p><a href="help/A.png">10</a></p>
</body></html>
"""

SELF_TEST_FAULTS = [
    "no anchor \"nowhere\" in ReadMe.htm",
    "no file help/missing.png",
    "no anchor \"gone\" in other.htm",
    "help/fake.png is not a PNG, GIF or JPEG picture",
    "not a relative link",
    "leads out of the program's folder",
    "a backslash",
    "the anchor \"top\" is defined twice",
    "empty link",
    "no file help/A.png",
]


def self_test():
    files = {
        "ReadMe.htm": SELF_TEST_PAGE.encode(),
        "other.htm": b"<html><body><h2 id='there'>x</h2></body></html>",
        "help/a.png": PNG,
        "help/fake.png": b"<!DOCTYPE html><p>Not Found</p>",  # a page saved in place of the picture
    }
    failures = []
    with tempfile.TemporaryDirectory() as tmp:
        for name, data in files.items():
            full = os.path.join(tmp, *name.split("/"))
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "wb") as f:
                f.write(data)
        zip_path = os.path.join(tmp, "release.zip")
        with zipfile.ZipFile(zip_path, "w") as z:
            for name, data in files.items():
                z.writestr(name, data)
        with zipfile.ZipFile(zip_path) as z:
            for kind, got in (("folder", check(Folder(tmp), "ReadMe.htm")), ("zip", check(Zip(z), "ReadMe.htm"))):
                for want in SELF_TEST_FAULTS:
                    if not any(want in fault for fault in got):
                        failures.append(f"{kind}: the fault \"{want}\" was not reported")
                if len(got) != len(SELF_TEST_FAULTS):
                    failures.append(f"{kind}: {len(got)} faults reported, expected {len(SELF_TEST_FAULTS)}:\n  "
                                    + "\n  ".join(got))
        # A sound page gives no fault; the same page in a zip without its picture does.
        clean = b"<html><body><p id='a'><a href='#a'>x</a><img src='help/a.png'></p></body></html>"
        with open(os.path.join(tmp, "clean.htm"), "wb") as f:
            f.write(clean)
        got = check(Folder(tmp), "clean.htm")
        if got:
            failures.append("a sound page gave faults:\n  " + "\n  ".join(got))
        thin = os.path.join(tmp, "thin.zip")
        with zipfile.ZipFile(thin, "w") as z:
            z.writestr("clean.htm", clean)
        with zipfile.ZipFile(thin) as z:
            if not any("no file help/a.png" in fault for fault in check(Zip(z), "clean.htm")):
                failures.append("a zip without the page's picture was not reported")
    for failure in failures:
        print("FAIL check_help self-test:", failure)
    if not failures:
        print("check_help self-test: every planted fault is reported, and only those")
    return 1 if failures else 0


def main(argv):
    if argv == ["--self-test"]:
        return self_test()
    if len(argv) == 3 and argv[0] == "--zip":
        with zipfile.ZipFile(argv[1]) as archive:
            faults = check(Zip(archive), argv[2])
        where = f"{argv[1]}!{argv[2]}"
    elif len(argv) == 1:
        folder, name = os.path.split(os.path.abspath(argv[0]))
        faults = check(Folder(folder), name)
        where = argv[0]
    else:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    for fault in faults:
        print("FAIL help:", fault)
    if not faults:
        print(f"help: every link, anchor and picture of {where} resolves")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
