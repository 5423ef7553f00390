#!/usr/bin/env python3
"""The legal notice, made from one list (notice.json) so that it names exactly what the app
contains.

  notice.py generate LIST OUT [--version NAME=VERSION ...]
      writes a C++ source that holds the notice text: the list's own paragraphs, one entry per
      component (version, copyright holders from its Debian copyright file, licence) and the
      licence texts, each once, from /usr/share/common-licenses or the Debian copyright file.
  notice.py check LIST --qt-modules "Core;Gui;..." --qml-dir DIR --binary FILE
      fails unless the Qt modules the list names are those the build links, its QML
      modules those the views import, and every shared library the executable FILE needs is
      one it names (a component's, or one of the system's it names apart; how many a build
      needs depends on its link flags, so a named one may be missing).
"""
import argparse
import json
import pathlib
import re
import subprocess
import sys

COMMON = pathlib.Path("/usr/share/common-licenses")
DOC = pathlib.Path("/usr/share/doc")
DELIMITER = "swnotice"


def fail(message):
    sys.exit(f"notice.py: {message}")


def paragraphs(package):
    """The paragraphs of a Debian machine-readable copyright file, each a dict of fields
    (continuation lines joined with newlines, a lone "." as an empty line)."""
    path = DOC / package / "copyright"
    if not path.exists():
        fail(f"{path} is missing: install the package {package}")
    out = []
    for block in re.split(r"\n\s*\n", path.read_text(encoding="utf-8")):
        fields, key = {}, None
        for line in block.splitlines():
            if line.startswith("#"):
                continue
            if line[:1] in (" ", "\t") and key:
                text = line.strip()
                fields[key] += "\n" + ("" if text == "." else text)
            elif ":" in line:
                key, value = line.split(":", 1)
                fields[key] = value.strip()
        if fields:
            out.append(fields)
    return out


def licence_body(fields):
    # The first line of a License field is the licence's name; the rest is its text.
    return fields.get("License", "").partition("\n")[2].strip()


def reflow(text):
    """Joins a licence's hard-wrapped lines into paragraphs, which the screen wraps to its
    width; rules of dashes go."""
    out = []
    for block in re.split(r"\n\s*\n", text):
        lines = [line.strip() for line in block.splitlines()]
        lines = [line for line in lines if line and not re.fullmatch(r"-+", line)]
        if lines:
            out.append(" ".join(lines))
    return "\n\n".join(out)


def licence_text(source):
    kind, _, rest = source.partition(":")
    if kind == "common":
        path = COMMON / rest
        if not path.exists():
            fail(f"{path} is missing")
        return path.read_text(encoding="utf-8").strip()
    if kind == "deb":
        package, _, name = rest.partition(":")
        for fields in paragraphs(package):
            if fields.get("License", "").partition("\n")[0] == name and licence_body(fields):
                return licence_body(fields)
        fail(f"no text of the licence {name} in the copyright file of {package}")
    fail(f"unknown licence text source {source}")


def holders(package):
    """The copyright lines of the package as a whole and of the headers it installs (a
    header-only library is compiled into the app), not of its packaging or tools."""
    lines = []
    for fields in paragraphs(package):
        files = fields.get("Files", "").split()
        if "Copyright" not in fields or not files:
            continue
        if files == ["*"] or all(f.startswith("include/") for f in files):
            for line in fields["Copyright"].splitlines():
                line = line.strip()
                if line and line not in lines:
                    lines.append(f"Copyright {line}" if line[0].isdigit() else line)
    return lines


def version(source, known):
    if "cmake" in source:
        name = source["cmake"]
        if name not in known:
            fail(f"no version given for {name}")
        return known[name]
    package = source["dpkg"]
    result = subprocess.run(["dpkg-query", "-W", "-f=${Version}", package],
                            capture_output=True, text=True)
    if result.returncode != 0 or not result.stdout:
        fail(f"the package {package} is not installed")
    # The upstream version: no epoch, no Debian revision or repack mark.
    upstream = result.stdout.split(":", 1)[-1].rsplit("-", 1)[0]
    return re.sub(r"\+(repack|dfsg).*$", "", upstream)


def notice(listing, known):
    parts = list(listing["paragraphs"])
    texts = {}  # licence text source -> text, in order of first use
    for c in listing["components"]:
        entry = [f"{c['name']} {version(c['version'], known)}: {c['what']}."]
        entry += holders(c["debian"]) + c.get("moreHolders", [])
        entry.append(f"Licence: {c['licence']}.")
        if "terms" in c:
            entry.append(c["terms"])
        source = paragraphs(c["debian"])[0].get("Source")
        if source:
            entry.append(f"Source: {source}")
        parts.append("\n".join(entry))
        for t in c["texts"]:
            texts.setdefault(t, None)
    parts.append("LICENCE TEXTS")
    parts += [reflow(licence_text(t)) for t in texts]
    return "\n\n".join(parts)


def generate(args):
    listing = json.loads(pathlib.Path(args.list).read_text(encoding="utf-8"))
    known = dict(v.split("=", 1) for v in args.version)
    text = notice(listing, known)
    if f"){DELIMITER}\"" in text:
        fail(f"the notice contains the raw string delimiter {DELIMITER}")
    pathlib.Path(args.out).write_text(
        "// Generated by src/screens/legal/notice.py from notice.json; edit the list.\n"
        '#include "screens/legalnotice.h"\n\n'
        "// The notice is one literal, longer than the minimum length compilers must accept.\n"
        "#if defined(__GNUC__)\n"
        '#pragma GCC diagnostic ignored "-Woverlength-strings"\n'
        "#endif\n\n"
        "namespace sw {\n\n"
        f"std::string_view legalNoticeTitle() {{ return {json.dumps(listing['title'])}; }}\n\n"
        f'std::string_view legalNotice() {{\n    return R"{DELIMITER}({text}){DELIMITER}";\n}}\n\n'
        "}  // namespace sw\n",
        encoding="utf-8")


def needed(binary):
    """The shared libraries an ELF executable names as NEEDED (readelf, of binutils)."""
    result = subprocess.run(["readelf", "--dynamic", "--wide", binary],
                            capture_output=True, text=True)
    if result.returncode != 0:
        fail(f"readelf could not read {binary}: {result.stderr.strip()}")
    return set(re.findall(r"\(NEEDED\)\s+Shared library: \[([^\]]+)\]", result.stdout))


def check(args):
    listing = json.loads(pathlib.Path(args.list).read_text(encoding="utf-8"))
    listed = {m for c in listing["components"] for m in c.get("modules", [])}
    linked = set(filter(None, args.qt_modules.split(";")))
    listed_qml = {m for c in listing["components"] for m in c.get("qmlModules", [])}
    imported = set()
    for view in pathlib.Path(args.qml_dir).rglob("*.qml"):
        imported |= set(re.findall(r"^import\s+(Qt[\w.]*)", view.read_text(encoding="utf-8"),
                                   re.MULTILINE))
    listed_libraries = {l for c in listing["components"] for l in c.get("libraries", [])}
    listed_libraries |= set(listing["systemLibraries"]["libraries"])
    problems = []
    for what, want, have in (("Qt modules linked", linked, listed),
                             ("QML modules imported", imported, listed_qml)):
        if want - have:
            problems.append(f"{what} but not in the notice: {sorted(want - have)}")
        if have - want:
            problems.append(f"in the notice but not {what.split()[-1]}: {sorted(have - want)}")
    libraries = needed(args.binary)
    unnamed = libraries - listed_libraries
    if unnamed:
        problems.append(f"libraries needed but not in the notice: {sorted(unnamed)}")
    if problems:
        fail("; ".join(problems))
    print(f"notice lists the {len(linked)} linked Qt modules, {len(imported)} QML imports and "
          f"the {len(libraries)} libraries the executable needs")


def main():
    parser = argparse.ArgumentParser()
    sub = parser.add_subparsers(dest="command", required=True)
    g = sub.add_parser("generate")
    g.add_argument("list")
    g.add_argument("out")
    g.add_argument("--version", action="append", default=[])
    c = sub.add_parser("check")
    c.add_argument("list")
    c.add_argument("--qt-modules", required=True)
    c.add_argument("--qml-dir", required=True)
    c.add_argument("--binary", required=True)
    args = parser.parse_args()
    generate(args) if args.command == "generate" else check(args)


if __name__ == "__main__":
    main()
