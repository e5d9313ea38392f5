#!/usr/bin/env python3
"""tools/include-graph on small source trees written for each case."""

import contextlib
import importlib.machinery
import io
import pathlib
import tempfile
import types
import unittest

SCRIPT = pathlib.Path(__file__).resolve().parents[2] / "tools" / "include-graph"
# The script has no .py suffix, so it is loaded by hand.
loader = importlib.machinery.SourceFileLoader("include_graph", str(SCRIPT))
include_graph = types.ModuleType(loader.name)
loader.exec_module(include_graph)

LAYERS = [["base"], ["left", "right"], ["top"]]

# A tree that keeps the layers: each file is {path from src/: its text}.
CLEAN = {
    "base/Thing.h": "#pragma once\n#include <vector>\n#include \"stb_image.h\"\n",
    "base/Thing.cpp": "#include \"base/Thing.h\"\n",
    "left/Left.h": "#include \"base/Thing.h\"\n",
    "left/Left.cpp": "#include \"left/Left.h\"\n#include \"Near.h\"\n",
    "left/Near.h": "#include \"base/Thing.h\"\n",
    "right/Right.cpp": "#include \"base/Thing.h\"\n",
    "top/Top.cpp": "#include \"left/Left.h\"\n#  include \"right/Right.cpp\"\n#include \"base/Thing.h\"\n",
}


def run(files, exceptions=None, layers=LAYERS):
    """(status, standard output, standard error) of the check on a tree of `files`."""
    with tempfile.TemporaryDirectory() as folder:
        src = pathlib.Path(folder)
        for path, text in files.items():
            (src / path).parent.mkdir(parents=True, exist_ok=True)
            (src / path).write_text(text)
        out, err = io.StringIO(), io.StringIO()
        with contextlib.redirect_stdout(out), contextlib.redirect_stderr(err):
            status = include_graph.check(src, layers, exceptions or {})
        return status, out.getvalue(), err.getvalue()


class IncludeGraphTest(unittest.TestCase):
    def test_a_layered_tree_passes_and_its_arrows_are_counted(self):
        status, out, err = run(CLEAN)
        self.assertEqual((status, err), (0, ""))
        lines = [line.split() for line in out.splitlines()[1:-1]]
        # Library headers and includes within a folder are no arrows; one beside the file counts as its folder's.
        self.assertEqual(lines, [["left", "->", "base", "2"], ["right", "->", "base", "1"],
                                 ["top", "->", "base", "1"], ["top", "->", "left", "1"], ["top", "->", "right", "1"]])

    def test_faults_fail_and_name_what_is_wrong(self):
        cases = [
            ("an include of a layer above", {"base/Up.cpp": "#include \"top/Top.cpp\"\n"}, {},
             ["base -> top: top is above base in the layers", "base/Up.cpp:1 includes top/Top.cpp"]),
            ("an include of a folder beside", {"right/Side.cpp": "\n#include \"left/Left.h\"\n"}, {},
             ["right -> left: left is beside right in the layers", "right/Side.cpp:2 includes left/Left.h"]),
            ("a folder in no layer", {"stray/Lost.cpp": "#include \"base/Thing.h\"\n"}, {},
             ["folder stray is in no layer"]),
            ("an exception that no longer occurs", {}, {("base", "left"): "gone"},
             ["base -> left is a known exception that no longer occurs"]),
        ]
        for name, extra, exceptions, messages in cases:
            with self.subTest(name):
                status, _, err = run({**CLEAN, **extra}, exceptions)
                self.assertEqual(status, 1)
                for message in messages:
                    self.assertIn(message, err)

    def test_a_folder_split_into_layers_names_each_of_its_folders(self):
        layers = [["base"], ["base/low"], ["base/high", "base/high/deep"], ["top"]]
        tree = {"base/Thing.h": "", "base/low/Low.h": "#include \"base/Thing.h\"\n",
                "base/high/High.h": "#include \"base/low/Low.h\"\n", "base/high/deep/Deep.h": "",
                "top/Top.cpp": "#include \"base/high/High.h\"\n"}
        cases = [
            ("layered", {}, 0, ""),
            ("a sub-layer including one above it", {"base/low/Up.cpp": "#include \"base/high/High.h\"\n"}, 1,
             "base/low -> base/high: base/high is above base/low"),
            ("the split folder's own files including a sub-layer", {"base/Up.cpp": "#include \"base/low/Low.h\"\n"}, 1,
             "base -> base/low: base/low is above base"),
            ("a folder of the split folder in no layer", {"base/stray/Lost.cpp": "#include \"base/Thing.h\"\n"}, 1,
             "folder base/stray is in no layer"),
        ]
        for name, extra, expected, message in cases:
            with self.subTest(name):
                status, _, err = run({**tree, **extra}, layers=layers)
                self.assertEqual(status, expected)
                self.assertIn(message, err)

    def test_a_known_exception_is_listed_and_passes(self):
        status, out, err = run({**CLEAN, "base/Up.cpp": "#include \"top/Top.cpp\"\n"}, {("base", "top"): "on its way"})
        self.assertEqual((status, err), (0, ""))
        self.assertRegex(out, r"base -> top +1 +\(known exception\)")

    def test_circles_are_found_in_the_graph(self):
        arrows = {("a", "b"): [], ("b", "c"): [], ("c", "a"): [], ("c", "d"): [], ("d", "e"): [], ("e", "d"): []}
        self.assertEqual(include_graph.circles(arrows), [["d", "e"], ["a", "b", "c"]])
        self.assertEqual(include_graph.circles({("a", "b"): [], ("b", "c"): []}), [])


if __name__ == "__main__":
    unittest.main()
