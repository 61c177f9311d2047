#!/usr/bin/env python3
"""Every #include "..." of the programs and tools follows the layers and the link lines.

The folders, their libraries and what each links are read from the top-level
CMakeLists.txt (lb_library, lb_program, lb_program_library, and a library or an
executable made from a folder's files, its main.cpp apart or not). A file may include
a header of its own folder or of a folder whose library its target links, directly or
through the libraries it links; each library it links is included; a library links
only libraries of lower layers (LAYERS below); no program's or tool's folder includes
another program's or tool's folder. tests/, fuzz/ and bench/ reach into the
programs on purpose and are not checked.

    python3 tests/include_layers.py SOURCE_DIR
    python3 tests/include_layers.py --self-test
"""

import os
import re
import sys
import tempfile

# The libraries below the programs and tools, from the bottom up: a library links only
# libraries of lower layers. Every other target is a program or a tool, or its library.
LAYERS = [
    "lbplatform",  # platform/
    "lbnumber",  # shared/number/
    "lbpicture",  # shared/picture/
    "lbdata",  # shared/data/
    "lbterminal",  # platform/terminal/
    "lbconsole",  # shared/console/
    "lbsort",  # shared/sort/
    "lbrun",  # shared/run/
    "lbreport",  # shared/report/
    "lbchartlayout",  # shared/chart/
    "lbtool",  # shared/tool/: the tools' floor
]

# The crossings between the tools that are allowed: lbdemo writes its journal with
# lbexport's journal writer, export/'s public face. Nothing else of one tool's folder is
# another's to include. An entry that no include uses any more fails the check, so that
# the list stays exact.
KNOWN_CROSSINGS = {
    # (including folder, included header)
    ("tools", "export/export_journal.h"),
}
# The link lines that make those crossings: (target, library of another tool).
KNOWN_CROSSING_LINKS = {
    ("lbdemo", "lbexport_formats"),
}

NOT_CHECKED = ("tests", "fuzz", "bench", "build")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)
CALL = re.compile(r"(\w+)\s*\(([^()]*)\)", re.DOTALL)


class Target:
    def __init__(self, name, links, tool):
        self.name = name
        self.links = links
        self.tool = tool  # a program or a tool, or a program's own library


class Tree:
    """The folders of CMakeLists.txt: which target each file of a folder belongs to."""

    def __init__(self, cmake_text):
        text = re.sub(r"#[^\n]*", "", cmake_text)
        self.targets = {}
        self.folder_targets = {}  # folder -> (target of its files, target of main.cpp)
        self.library_folder = {}  # library -> folder
        main_extra = self._program_library_main_links(text)
        globs = {}  # variable -> the folder whose .cpp files it holds
        without_main = set()  # the variables whose main.cpp is filtered out
        for call, args in CALL.findall(text):
            a = args.split()
            if not a or a[0].startswith("${"):
                continue
            if call == "lb_library":
                self._add(a[0], a[1], a[2:], tool=False)
            elif call == "lb_program":
                self._add(a[0], a[1], a[2:], tool=True)
            elif call == "lb_program_library":
                name, folder, library = a[0], a[1], a[2]
                self._add(library, folder, a[3:], tool=True)
                self.targets[name] = Target(name, [library] + main_extra, tool=True)
                self.folder_targets[folder] = (library, name)
            elif call == "file" and a[0] == "GLOB":
                m = re.fullmatch(r"\$\{CMAKE_SOURCE_DIR\}/(.+)/\*\.cpp", a[-1])
                if m:
                    globs[a[1]] = m.group(1)
            elif call == "list" and a[:3] == ["FILTER", a[1], "EXCLUDE"] and "main" in a[-1]:
                without_main.add(a[1])
            elif call in ("add_executable", "add_library"):
                m = re.fullmatch(r"\$\{(\w+)\}", a[-1])
                main = re.fullmatch(r"\$\{CMAKE_SOURCE_DIR\}/(.+)/main\.cpp", a[-1])
                if m and m.group(1) in globs:
                    self._add(a[0], globs[m.group(1)], [], tool=True)
                    if m.group(1) in without_main:
                        self.folder_targets[globs[m.group(1)]] = (a[0], None)
                elif main and call == "add_executable" and main.group(1) in self.folder_targets:
                    self.targets[a[0]] = Target(a[0], [], tool=True)
                    self.folder_targets[main.group(1)] = (self.folder_targets[main.group(1)][0], a[0])
            elif call == "target_link_libraries" and a[0] in self.targets:
                self.targets[a[0]].links += [x for x in a[2:] if x not in ("PUBLIC", "PRIVATE", "INTERFACE")]

    @staticmethod
    def _program_library_main_links(text):
        m = re.search(r"function\(lb_program_library\b(.*?)endfunction\(\)", text, re.DOTALL)
        links = m and re.search(r"target_link_libraries\(\$\{name\}\s+PRIVATE\s+\$\{library\}([^)]*)\)", m.group(1))
        if not links:
            raise SystemExit("CMakeLists.txt: cannot read what lb_program_library links a program's main.cpp with")
        return links.group(1).split()

    def _add(self, name, folder, links, tool):
        self.targets[name] = Target(name, list(links), tool)
        self.folder_targets[folder] = (name, name)
        self.library_folder[name] = folder

    def folder_of(self, path):
        """The folder CMakeLists.txt names that holds `path` (or the nearest above it)."""
        folder = os.path.dirname(path)
        while folder and folder not in self.folder_targets:
            folder = os.path.dirname(folder)
        return folder or None

    def target_of(self, path):
        folder = self.folder_of(path)
        if folder is None:
            return None
        files, main = self.folder_targets[folder]
        return main if os.path.basename(path) == "main.cpp" else files

    def own_library(self, name):
        """The library of the program `name` made by lb_program_library, if any."""
        for files, main in self.folder_targets.values():
            if main == name and files != name:
                return files
        return None

    def reach(self, name):
        """Every target `name` links, directly or through the libraries it links."""
        seen, todo = set(), [name]
        while todo:
            t = self.targets.get(todo.pop())
            for link in t.links if t else []:
                if link not in seen:
                    seen.add(link)
                    todo.append(link)
        return seen


def source_files(root):
    for top, dirs, files in os.walk(root):
        rel_top = os.path.relpath(top, root)
        dirs[:] = sorted(d for d in dirs if not d.startswith(".") and (rel_top != "." or not d.startswith(NOT_CHECKED)))
        for f in sorted(files):
            if f.endswith((".cpp", ".h")):
                yield os.path.normpath(os.path.join(rel_top, f))


def check(root, crossings=KNOWN_CROSSINGS, crossing_links=KNOWN_CROSSING_LINKS):
    """The findings: one line for each include or link line that breaks the layers."""
    with open(os.path.join(root, "CMakeLists.txt"), encoding="utf-8") as f:
        tree = Tree(f.read())
    problems = check_links(tree, crossing_links)
    used_crossings = set()
    included = {}  # target -> the folders its files include
    for path in source_files(root):
        target = tree.target_of(path)
        if target is None:
            problems.append(f"{path}: its folder is built by no line of CMakeLists.txt")
            continue
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
            includes = INCLUDE.findall(f.read())
        folder = tree.folder_of(path)
        reached = included.setdefault(target, {folder})
        for header in includes:
            there = tree.folder_of(header) if os.path.isfile(os.path.join(root, header)) else None
            if there is None:
                problems.append(f'{path}: #include "{header}" is no header of the tree\'s folders')
                continue
            reached.add(there)
            if there == folder:
                continue
            if (folder, header) in crossings:
                used_crossings.add((folder, header))
                continue
            owner = tree.folder_targets[there][0]
            if tree.targets[owner].tool and not tree.targets[target].tool:
                problems.append(f'{path}: #include "{header}": a library includes a program\'s or tool\'s folder')
            elif tree.targets[owner].tool and tree.targets[target].tool:
                problems.append(f'{path}: #include "{header}": a program or tool includes another one\'s folder')
            elif owner not in tree.reach(target):
                problems.append(f'{path}: #include "{header}": {target} does not link {owner} ({there}/)')
    for name, t in sorted(tree.targets.items()):
        for link in t.links:
            if link in tree.targets and tree.library_folder[link] not in included.get(name, set()):
                problems.append(f"CMakeLists.txt: {name} links {link}, whose headers none of its files include")
    for folder, header in sorted(crossings - used_crossings):
        problems.append(f'known crossing ({folder}, "{header}") is no longer used: drop it from KNOWN_CROSSINGS')
    return problems


def check_links(tree, crossing_links):
    """The link lines that go up the layers or from one program or tool to another."""
    problems = []
    layer = {name: i for i, name in enumerate(LAYERS)}
    used = set()
    for name, t in sorted(tree.targets.items()):
        if not t.tool and name not in layer:
            problems.append(f"CMakeLists.txt: library {name} has no place in LAYERS of tests/include_layers.py")
            continue
        for link in t.links:
            if link not in tree.targets:
                continue  # a library from outside the tree
            if not t.tool:
                if layer.get(link, len(LAYERS)) >= layer[name]:
                    problems.append(f"CMakeLists.txt: {name} links {link}, which is not below it")
            elif tree.targets[link].tool and link != tree.own_library(name):
                if (name, link) in crossing_links:
                    used.add((name, link))
                else:
                    problems.append(f"CMakeLists.txt: {name} links {link}, another program's or tool's library")
    for name, link in sorted(crossing_links - used):
        problems.append(f"known crossing link {name} -> {link} is no longer used: drop it from KNOWN_CROSSING_LINKS")
    return problems


# The self-test's tree: a few layers, a program, two tools, each file one line.
SELF_TEST_CMAKE = """
function(lb_program_library name dir library)
  add_executable(${name} ${CMAKE_SOURCE_DIR}/${dir}/main.cpp)
  target_link_libraries(${name} PRIVATE ${library} lbconsole)
endfunction()
lb_library(lbplatform platform)
lb_library(lbnumber shared/number)
lb_library(lbconsole shared/console lbplatform)  # not lbnumber
lb_program(LBMENU menu lbconsole)
lb_program_library(lbexport export lbexport_formats lbplatform)
file(GLOB demo_srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/*.cpp)
add_executable(lbdemo ${demo_srcs})
target_link_libraries(lbdemo PRIVATE lbconsole)
file(GLOB view_srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/view/*.cpp)
list(FILTER view_srcs EXCLUDE REGEX "/main.cpp$")
add_library(lbview STATIC ${view_srcs})
target_link_libraries(lbview PUBLIC lbplatform)
add_executable(lbview_tool ${CMAKE_SOURCE_DIR}/view/main.cpp)
target_link_libraries(lbview_tool PRIVATE lbview lbconsole)
"""
SELF_TEST_FILES = {
    "platform/files.h": "",
    "shared/number/scan.h": "",
    "shared/console/console.h": '#include "platform/files.h"',
    "menu/main.cpp": '#include "shared/console/console.h"\n#include "platform/files.h"',
    "export/writer.h": '#include "platform/files.h"',
    "export/main.cpp": '#include "export/writer.h"\n#include "shared/console/console.h"',
    "tools/demo.cpp": '#include "shared/console/console.h"',
    "view/page.cpp": '#include "platform/files.h"',
    "view/main.cpp": '#include "shared/console/console.h"',
}
# Each case: the lines it adds to files of the tree and to CMakeLists.txt, and a piece of
# each finding it must give (and no other).
SELF_TEST_CASES = [
    ("a library includes what it does not link", {"shared/console/console.h": '#include "shared/number/scan.h"'},
     None, "lbconsole does not link lbnumber"),
    ("an include goes up from the bottom layer", {"platform/files.h": '#include "shared/console/console.h"'},
     None, "lbplatform does not link lbconsole"),
    ("a tool includes another tool's folder", {"tools/demo.cpp": '#include "export/writer.h"'},
     None, "includes another one's folder"),
    ("a library includes a program's folder", {"shared/console/console.h": '#include "menu/main.cpp"'},
     None, "a library includes a program's or tool's folder"),
    ("a tool's pieces include what only its main links", {"export/writer.h": '#include "shared/console/console.h"'},
     None, "lbexport_formats does not link lbconsole"),
    ("a library made by hand includes what only its main links",
     {"view/page.cpp": '#include "shared/console/console.h"'}, None, "lbview does not link lbconsole"),
    ("an include of no header of the tree", {"menu/main.cpp": '#include "shared/console/gone.h"'},
     None, "is no header of the tree's folders"),
    ("a folder no line builds", {"stray/piece.cpp": ""}, None, "its folder is built by no line of CMakeLists.txt"),
    ("a link line that goes up", {"platform/files.h": '#include "shared/console/console.h"'},
     "target_link_libraries(lbplatform PUBLIC lbconsole)", "lbplatform links lbconsole, which is not below it"),
    ("a link no include uses", {}, "target_link_libraries(LBMENU PRIVATE lbnumber)",
     "LBMENU links lbnumber, whose headers none of its files include"),
    ("a library outside the layers", {"extra/piece.h": '#include "platform/files.h"'},
     "lb_library(lbextra extra lbplatform)", "library lbextra has no place"),
    ("a tool linking another tool's library", {"tools/demo.cpp": '#include "export/writer.h"'},
     "target_link_libraries(lbdemo PRIVATE lbexport_formats)",
     "lbdemo links lbexport_formats, another program's or tool's library", "includes another one's folder"),
]


def self_test():
    """The check itself: quiet on a tree that keeps the layers, one finding for each break."""
    def run(changes, cmake_line, crossings=frozenset(), crossing_links=frozenset()):
        with tempfile.TemporaryDirectory() as root:
            cmake = SELF_TEST_CMAKE + (cmake_line or "") + "\n"
            files = dict(SELF_TEST_FILES)
            for path, line in changes.items():
                files[path] = files.get(path, "") + "\n" + line
            files["CMakeLists.txt"] = cmake
            for path, text in files.items():
                os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
                with open(os.path.join(root, path), "w", encoding="utf-8") as f:
                    f.write(text + "\n")
            return check(root, set(crossings), set(crossing_links))

    failures = []
    clean = run({}, None)
    if clean:
        failures.append(f"the clean tree: {clean}")
    for what, changes, cmake_line, *expected in SELF_TEST_CASES:
        found = run(changes, cmake_line)
        if len(found) != len(expected) or not all(any(e in f for f in found) for e in expected):
            failures.append(f"{what}: expected the findings {expected}, got {found}")
    crossing = {"tools/demo.cpp": '#include "export/writer.h"'}
    if run(crossing, None, crossings={("tools", "export/writer.h")}):
        failures.append("a known crossing is not allowed")
    stale = run({}, None, crossings={("tools", "export/writer.h")})
    if len(stale) != 1 or "no longer used" not in stale[0]:
        failures.append(f"an unused known crossing: {stale}")
    return failures


def main(argv):
    if argv[1:] == ["--self-test"]:
        failures = self_test()
        for line in failures:
            print(line)
        cases = len(SELF_TEST_CASES) + 3
        print(f"include_layers self-test: {cases - len(failures)} cases right, {len(failures)} wrong")
        return 1 if failures else 0
    if len(argv) != 2:
        print(__doc__.strip().splitlines()[-2].strip(), file=sys.stderr)
        return 2
    problems = check(argv[1])
    for line in problems:
        print(line)
    if problems:
        print(f"{len(problems)} includes or link lines break the layers (tests/include_layers.py)")
        return 1
    print("every include follows the layers and the link lines")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
