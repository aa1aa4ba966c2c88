#!/usr/bin/env python3
"""The release's package manifests, checked without network or YAML library.

The winget set (version, installer and default-locale files) is read by a
small reader of the flat form the templates in packaging/ use (keys, lists
of scalars, lists of flat mappings) and held to the required fields and
patterns of its schema; Scoop's jix.json must parse and name the zip by its
address and hash. Both must agree with the zip beside them.

  check_manifests.py DIST_FOLDER VERSION
"""
import hashlib
import json
import os
import re
import sys
import zipfile

SCHEMA = "1.12.0"
# The schema's required fields, by manifest type; installers' own required fields.
REQUIRED = {
    "version": ["PackageIdentifier", "PackageVersion", "DefaultLocale", "ManifestType", "ManifestVersion"],
    "installer": ["PackageIdentifier", "PackageVersion", "Installers", "ManifestType", "ManifestVersion"],
    "defaultLocale": ["PackageIdentifier", "PackageVersion", "PackageLocale", "Publisher", "PackageName",
                      "License", "ShortDescription", "ManifestType", "ManifestVersion"],
}
INSTALLER_REQUIRED = ["Architecture", "InstallerUrl", "InstallerSha256"]
IDENTIFIER = re.compile(r'^[^.\s\\/:*?"<>|\x01-\x1f]{1,32}(\.[^.\s\\/:*?"<>|\x01-\x1f]{1,32}){1,7}$')
VERSION = re.compile(r'^[^\\/:*?"<>|\x01-\x1f]+$')
LOCALE = re.compile(r"^([a-zA-Z]{2,3}|[iI]-[a-zA-Z]+|[xX]-[a-zA-Z]{1,8})(-[a-zA-Z]{1,8})*$")
SHA256 = re.compile(r"^[A-Fa-f0-9]{64}$")


class YamlError(Exception):
    pass


def scalar(text):
    text = text.strip()
    if len(text) >= 2 and text[0] == text[-1] and text[0] in "'\"":
        return text[1:-1]
    return text


def read_flat_yaml(text):
    """Top-level "Key: value", "Key:" followed by "- scalar" or "- Key: value"
    items (whose further keys are indented two spaces). Comments and blank
    lines are skipped; anything else is an error, not a guess."""
    doc, current, item = {}, None, None
    for number, raw in enumerate(text.splitlines(), 1):
        line = raw.rstrip()
        if not line.strip() or line.lstrip().startswith("#"):
            continue
        if "\t" in raw:
            raise YamlError(f"line {number}: a tab")
        top = re.fullmatch(r"([A-Za-z][A-Za-z0-9]*):(?: (.*))?", line)
        entry = re.fullmatch(r"- (?:([A-Za-z][A-Za-z0-9]*): (.*)|(.*))", line)
        more = re.fullmatch(r"  ([A-Za-z][A-Za-z0-9]*): (.*)", line)
        if top:
            key, value = top.group(1), top.group(2)
            if key in doc:
                raise YamlError(f"line {number}: {key} given twice")
            if value is None or not value.strip():
                doc[key], current, item = [], key, None
            else:
                doc[key], current, item = scalar(value), None, None
        elif entry and current is not None:
            if entry.group(1):
                item = {entry.group(1): scalar(entry.group(2))}
                doc[current].append(item)
            else:
                doc[current].append(scalar(entry.group(3)))
                item = None
        elif more and item is not None:
            item[more.group(1)] = scalar(more.group(2))
        else:
            raise YamlError(f"line {number}: not of the flat form: {line!r}")
    return doc


def check_winget(folder, version, zip_path, zip_hash, names, faults):
    docs = {}
    for name in sorted(os.listdir(folder)):
        path = os.path.join(folder, name)
        try:
            doc = read_flat_yaml(open(path, encoding="utf-8").read())
        except YamlError as error:
            faults.append(f"winget {name}: {error}")
            continue
        kind = doc.get("ManifestType")
        if kind not in REQUIRED:
            faults.append(f"winget {name}: ManifestType {kind!r} is none of {sorted(REQUIRED)}")
            continue
        if kind in docs:
            faults.append(f"winget {name}: a second {kind} manifest")
        docs[kind] = (name, doc)
        for field in REQUIRED[kind]:
            if not doc.get(field):
                faults.append(f"winget {name}: the required {field} is missing or empty")
        if doc.get("ManifestVersion") != SCHEMA:
            faults.append(f"winget {name}: ManifestVersion {doc.get('ManifestVersion')!r}, expected {SCHEMA}")
        if not IDENTIFIER.match(doc.get("PackageIdentifier", "")):
            faults.append(f"winget {name}: PackageIdentifier {doc.get('PackageIdentifier')!r} breaks its pattern")
        if doc.get("PackageVersion") != version or not VERSION.match(version):
            faults.append(f"winget {name}: PackageVersion {doc.get('PackageVersion')!r}, expected {version}")
        for field in ("DefaultLocale", "PackageLocale"):
            if field in doc and not LOCALE.match(doc[field]):
                faults.append(f"winget {name}: {field} {doc[field]!r} is no locale")
    if sorted(docs) != sorted(REQUIRED):
        faults.append(f"winget: the set holds {sorted(docs)}, expected {sorted(REQUIRED)}")
        return
    ids = {doc["PackageIdentifier"] for _, doc in docs.values()}
    if len(ids) != 1:
        faults.append(f"winget: the files name different packages: {sorted(ids)}")
    if docs["version"][1]["DefaultLocale"] != docs["defaultLocale"][1].get("PackageLocale"):
        faults.append("winget: the default locale's file is not of DefaultLocale")
    for name, doc in docs.values():
        if not name.startswith(doc["PackageIdentifier"] + "."):
            faults.append(f"winget {name}: its name does not start with the package identifier")
    installer = docs["installer"][1]
    installers = installer.get("Installers")
    if not isinstance(installers, list) or not installers or not all(isinstance(i, dict) for i in installers):
        faults.append("winget installer: Installers is not a list of installers")
        return
    for entry in installers:
        for field in INSTALLER_REQUIRED:
            if not entry.get(field):
                faults.append(f"winget installer: an installer lacks {field}")
        if not entry.get("InstallerType", installer.get("InstallerType")):
            faults.append("winget installer: no InstallerType for an installer")
        sha = entry.get("InstallerSha256", "")
        if not SHA256.match(sha) or sha.lower() != zip_hash:
            faults.append(f"winget installer: InstallerSha256 {sha} is not the zip's {zip_hash}")
        url = entry.get("InstallerUrl", "")
        if not re.match(r"^https?://", url) or not url.endswith("/" + os.path.basename(zip_path)):
            faults.append(f"winget installer: InstallerUrl {url!r} does not name {os.path.basename(zip_path)}")
    if installer.get("InstallerType") != "zip" or installer.get("NestedInstallerType") != "portable":
        faults.append("winget installer: not a zip with a nested portable program")
    nested = installer.get("NestedInstallerFiles")
    want = [{"RelativeFilePath": "Jix.exe", "PortableCommandAlias": "jix"}]
    if nested != want:
        faults.append(f"winget installer: NestedInstallerFiles is {nested}, expected {want}")
    elif nested[0]["RelativeFilePath"] not in names:
        faults.append("winget installer: the zip holds no Jix.exe")


def check_scoop(path, zip_path, zip_hash, names, version, faults):
    try:
        scoop = json.load(open(path, encoding="utf-8"))
    except (OSError, ValueError) as error:
        faults.append(f"scoop: {path} does not parse: {error}")
        return
    if scoop.get("version") != version:
        faults.append(f"scoop: version {scoop.get('version')!r}, expected {version}")
    build = scoop.get("architecture", {}).get("64bit", scoop)
    if build.get("hash", "").lower() != zip_hash:
        faults.append(f"scoop: hash {build.get('hash')} is not the zip's {zip_hash}")
    if not build.get("url", "").endswith("/" + os.path.basename(zip_path)):
        faults.append(f"scoop: url {build.get('url')!r} does not name {os.path.basename(zip_path)}")
    if scoop.get("bin") != "Jix.exe" or "Jix.exe" not in names:
        faults.append(f"scoop: bin is {scoop.get('bin')!r}, expected Jix.exe of the zip")
    if scoop.get("shortcuts") != [["Jix.exe", "Jix"]]:
        faults.append(f"scoop: shortcuts are {scoop.get('shortcuts')}, expected [['Jix.exe', 'Jix']]")
    # The settings file beside the program, where Jix keeps it.
    if scoop.get("persist") != "dJixSet.dat":
        faults.append(f"scoop: persist is {scoop.get('persist')!r}, expected dJixSet.dat")
    # Scoop persists a name it finds nowhere as a folder: Jix would meet a
    # folder where its settings file belongs. The file must exist first.
    pre = scoop.get("pre_install", "")
    pre = " ".join(pre) if isinstance(pre, list) else pre
    if "dJixSet.dat" not in pre or "-ItemType File" not in pre:
        faults.append("scoop: no pre_install creates dJixSet.dat as a file before it is persisted")
    checkver, update = scoop.get("checkver", {}), scoop.get("autoupdate", {})
    if not isinstance(checkver, dict) or not checkver.get("url") or not checkver.get("regex"):
        faults.append("scoop: checkver lacks its url or regex")
    else:
        match = re.search(checkver["regex"], os.path.basename(zip_path))
        if not match or match.group(1) != version:
            faults.append(f"scoop: checkver's regex does not find {version} in the zip's name")
    update_url = update.get("architecture", {}).get("64bit", update).get("url", "")
    if update_url.replace("$version", version) != build.get("url"):
        faults.append(f"scoop: autoupdate's url {update_url!r} does not give this release's url for $version")


def main(argv):
    if len(argv) != 3:
        print(__doc__.strip().splitlines()[-1].strip())
        return 2
    folder, version = argv[1], argv[2]
    zip_path = os.path.join(folder, f"Jix-{version}-win64.zip")
    faults = []
    if not os.path.isfile(zip_path):
        print(f"  {zip_path} is missing")
        return 1
    zip_hash = hashlib.sha256(open(zip_path, "rb").read()).hexdigest()
    names = zipfile.ZipFile(zip_path).namelist()
    winget = os.path.join(folder, "winget", "manifests", "p", "Prallow", "Jix", version)
    if os.path.isdir(winget):
        check_winget(winget, version, zip_path, zip_hash, names, faults)
    else:
        faults.append(f"winget: {winget} is missing")
    check_scoop(os.path.join(folder, "scoop", "jix.json"), zip_path, zip_hash, names, version, faults)
    for fault in faults:
        print("  " + fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
