#!/usr/bin/env python3
"""Regenerates the game's pictures, maps and sounds. The same sources always give the same files.

Each package beside this file makes one kind of content and offers `generate(content)`, where
`content` is the folder to write into.
"""

import argparse
import importlib
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent


def main():
    kinds = sorted(path.parent.name for path in HERE.glob("*/__init__.py"))
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("kinds", nargs="*", metavar="KIND", help=f"any of: {', '.join(kinds)} (default: all)")
    parser.add_argument("--out", type=Path, default=HERE.parents[1] / "assets" / "Content")
    arguments = parser.parse_args()

    for kind in arguments.kinds or kinds:
        if kind not in kinds:
            parser.error(f"unknown kind '{kind}'")
        print(f"Generating {kind}")
        importlib.import_module(kind).generate(arguments.out)


if __name__ == "__main__":
    sys.dont_write_bytecode = True
    main()
