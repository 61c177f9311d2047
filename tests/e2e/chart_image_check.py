#!/usr/bin/env python3
"""Checks of lbchart's SVG picture and HTML page for the end-to-end scripts.

    chart_image_check.py wellformed FILE...
        every FILE parses as XML
    chart_image_check.py rows SVG_OR_HTML CTD...
        the chart's rows are the levels of the stepped scale for the totals files' largest
        magnitude, and each entry above 2.50 whose category has a column has one bar, from
        the top of the row its magnitude falls in down to the bottom of the row of level 5,
        in the colour class of its kind (check above 0, else deposit); no other bars
    chart_image_check.py colours HTML PNG CTD...
        in the page as a browser drew it (PNG), the middle of every bar has the colour of
        its kind, and the middle of the row above a bar that does not start at the top
        has neither bar colour

The scale and the rows are worked out here from the totals files alone. Prints what differs
and exits 1; prints nothing and exits 0 when all holds.
"""
import re
import sys
import xml.etree.ElementTree as ET
from decimal import Decimal

SVG = "{http://www.w3.org/2000/svg}"
CHECK_RGB = (0xC0, 0x39, 0x2B)
DEPOSIT_RGB = (0x1F, 0x6F, 0xB2)
NUMBER = re.compile(r" *([+-]?(?:\d+\.?\d*|\.\d+)(?:[eEdD][+-]?\d+)?)")


def read_number(item):
    """A line read as a number: leading blanks, sign, digits, point, fraction, exponent."""
    m = NUMBER.match(item)
    return Decimal(m.group(1).replace("d", "e").replace("D", "e")) if m else Decimal(0)


def totals_entries(path):
    """(category, amount) pairs before the end marker 72; a last pair without the marker is
    dropped, as the chart drops it."""
    lines = open(path, "rb").read().decode("latin-1").split("\r\n")
    if lines and lines[-1] == "":
        lines.pop()
    entries = []
    for i in range(0, len(lines) - 1, 2):
        if read_number(lines[i]) == 72:
            return entries
        if i + 2 >= len(lines):
            break  # the file ends after this pair
        entries.append((read_number(lines[i]), read_number(lines[i + 1])))
    return entries


def scale_rows(largest):
    """(level, step) from the top down to 5, by the segments of the scale."""
    def run(top, bottom, step):
        return [(level, step) for level in range(top, bottom - 1, -step)]

    tail = run(10000, 3000, 1000) + run(2000, 1100, 100) + run(1000, 150, 50) + run(100, 10, 10) + [(5, 5)]
    if largest <= 10000:
        return tail
    tail = run(20000, 12000, 2000) + tail
    if largest <= 20000:
        return tail
    tail = run(100000, 30000, 10000) + tail
    if largest <= 100000:
        return tail
    tail = run(200000, 120000, 20000) + tail
    if largest <= 200000:
        return tail
    return run(1000000, 300000, 100000) + run(200000, 150000, 50000) + tail


def expected_bars(ctd_files, category_count):
    """{(file, category): (level, kind)} for every entry that gets a bar, and the rows."""
    entries = [(f, c, a) for f, path in enumerate(ctd_files, 1) for c, a in totals_entries(path)]
    largest = max((abs(a) for _, _, a in entries), default=Decimal(0))
    rows = scale_rows(largest)
    bars = {}
    for f, c, a in entries:
        v = abs(a)
        row = next((level for level, step in rows if level - Decimal(step) / 2 < v), None)
        if row is None or c != int(c) or not 1 <= c <= category_count:
            continue
        bars[(f, int(c))] = (row, "check" if a > 0 else "deposit")
    return bars, rows


def svg_of(path):
    root = ET.parse(path).getroot()
    return root if root.tag == SVG + "svg" else root.find(".//" + SVG + "svg")


def num(element, name):
    return float(element.get(name))


def classes(element):
    return (element.get("class") or "").split()


def check_rows(svg_path, ctd_files):
    svg = svg_of(svg_path)
    rects = list(svg.iter(SVG + "rect"))
    row_rects = [r for r in rects if "row" in classes(r)]
    bars = [r for r in rects if "bar" in classes(r)]
    labels = [t for t in svg.iter(SVG + "text") if "label" in classes(t)]
    expected, rows = expected_bars(ctd_files, len(labels))
    errors = []
    levels = [int(r.get("data-level")) for r in row_rects]
    if levels != [level for level, _ in rows]:
        errors.append(f"rows {levels} are not the scale's {[level for level, _ in rows]}")
        return errors
    height = num(row_rects[0], "height")
    top_of = {int(r.get("data-level")): num(r, "y") for r in row_rects}
    bottom = num(row_rects[-1], "y") + height
    for r in row_rects:
        if num(r, "height") != height:
            errors.append(f"row {r.get('data-level')} is {num(r, 'height')} high, not {height}")
    seen = set()
    for bar in bars:
        key = (int(bar.get("data-file")), int(bar.get("data-category")))
        seen.add(key)
        if key not in expected:
            errors.append(f"file {key[0]} category {key[1]}: a bar where the scale has none")
            continue
        level, kind = expected[key]
        y, h = num(bar, "y"), num(bar, "height")
        if y != top_of[level] or abs(y + h - bottom) > 1e-6:
            errors.append(f"file {key[0]} category {key[1]}: bar from {y} to {y + h}, "
                          f"not from the row of {level} ({top_of[level]}) to the bottom ({bottom})")
        if kind not in classes(bar):
            errors.append(f"file {key[0]} category {key[1]}: class {bar.get('class')}, not {kind}")
    for key in sorted(set(expected) - seen):
        errors.append(f"file {key[0]} category {key[1]}: no bar, the scale puts it at {expected[key][0]}")
    return errors


def check_colours(html_path, png_path, ctd_files):
    from PIL import Image

    picture = Image.open(png_path).convert("RGB")
    svg = svg_of(html_path)
    rects = list(svg.iter(SVG + "rect"))
    row_rects = [r for r in rects if "row" in classes(r)]
    labels = [t for t in svg.iter(SVG + "text") if "label" in classes(t)]
    expected, _ = expected_bars(ctd_files, len(labels))
    height = num(row_rects[0], "height")
    first_row = num(row_rects[0], "y")
    errors = []

    def near(rgb, want):
        return all(abs(a - b) <= 12 for a, b in zip(rgb, want))

    bars = [r for r in rects if "bar" in classes(r)]
    if len(bars) != len(expected):
        errors.append(f"{len(bars)} bars, the scale gives {len(expected)}")
    for bar in bars:
        key = (int(bar.get("data-file")), int(bar.get("data-category")))
        if key not in expected:
            continue
        want = CHECK_RGB if expected[key][1] == "check" else DEPOSIT_RGB
        x = num(bar, "x") + num(bar, "width") / 2
        y = num(bar, "y")
        inside = picture.getpixel((int(x), int(y + num(bar, "height") / 2)))
        if not near(inside, want):
            errors.append(f"file {key[0]} category {key[1]}: {inside} in the bar's middle, not {want}")
        if y > first_row:
            above = picture.getpixel((int(x), int(y - height / 2)))
            if near(above, CHECK_RGB) or near(above, DEPOSIT_RGB):
                errors.append(f"file {key[0]} category {key[1]}: bar colour {above} above the bar")
    return errors


def main(argv):
    what, args = argv[1], argv[2:]
    if what == "wellformed":
        errors = []
        for path in args:
            try:
                ET.parse(path)
            except ET.ParseError as e:
                errors.append(f"{path}: {e}")
    elif what == "rows":
        errors = check_rows(args[0], args[1:])
    elif what == "colours":
        errors = check_colours(args[0], args[1], args[2:])
    else:
        sys.exit(f"unknown check {what}")
    for e in errors:
        print(e)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
