#!/usr/bin/env python3
"""The options a tool's --help lists against those its manual page lists.

    manual_options.py help HELP_FILE           the options of --help, one a line
    manual_options.py man PAGE [SECTION]       the options of the page's entries (the tags of
                                               its .TP paragraphs), within .SS SECTION if given
    manual_options.py synopsis PAGE [NAME]     the options of the page's SYNOPSIS (of NAME's
                                               lines only, for a page of several programs)

An option is a word starting with "-" and a letter, at the start of a line or after a blank, a
comma, a bracket or a bar: "-o", "--drive-dir".
"""
import re
import sys

OPTION = re.compile(r"(?:^|(?<=[\s,\[(|]))(--?[a-z][a-z0-9-]*)")


def plain(roff_line):
    """A roff line as the words it shows: no request, font escapes, quotes or \\- dashes."""
    line = roff_line.replace("\\-", "-").replace("\\e", "\\")
    line = re.sub(r"\\f[BIRP]", "", line)
    line = re.sub(r"\\\(\w\w", " ", line)
    line = re.sub(r"^\.[A-Z]+\s?", "", line)
    return line.replace('"', " ")


def options(lines):
    found = set()
    for line in lines:
        found.update(OPTION.findall(line))
    return found


def help_options(text):
    # The entries: the lines that begin, after their indent, with an option.
    return options(line for line in text.splitlines() if re.match(r"\s+-", line))


def page_lines(path):
    with open(path, encoding="utf-8") as f:
        return f.read().splitlines()


def section(lines, name):
    """The lines of `.SS name` up to the next .SS or .SH; the whole page without a name."""
    if name is None:
        return lines
    out, inside = [], False
    for line in lines:
        if line.startswith((".SS", ".SH")):
            inside = line.split(None, 1)[1:] == [name]
            continue
        if inside:
            out.append(line)
    return out


def tag_lines(lines):
    return [plain(lines[i + 1]) for i, line in enumerate(lines[:-1]) if line.startswith(".TP")]


def synopsis_lines(lines, name):
    inside, out, mine = False, [], name is None
    for line in lines:
        if line.startswith(".SH"):
            inside = line.strip() == ".SH SYNOPSIS"
            continue
        if not inside:
            continue
        if line.startswith(".B ") and not line.startswith(".B \\-"):
            mine = name is None or line.split(None, 1)[1].strip() == name
            continue
        if line.startswith(".br"):
            continue
        if mine:
            out.append(plain(line))
    return out


def main():
    what, path = sys.argv[1], sys.argv[2]
    name = sys.argv[3] if len(sys.argv) > 3 else None
    if what == "help":
        with open(path, encoding="utf-8") as f:
            found = help_options(f.read())
    elif what == "man":
        found = options(tag_lines(section(page_lines(path), name)))
    else:
        found = options(synopsis_lines(page_lines(path), name))
    for option in sorted(found):
        print(option)


if __name__ == "__main__":
    main()
