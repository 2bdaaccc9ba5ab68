#!/usr/bin/env python3
"""sentences_kept.py OLD [NEW...]: every sentence of OLD (a README as it was)
is found in the NEW files taken together (README.md and docs/*.md by default),
whatever the line wrapping, the list markers and the bold marks around it.
Prints each sentence not found and exits 1 when there is one.

Run it when text moves between README and the manual, on the README before the
move: git show main:README.md > /tmp/old.md; tests/docs/sentences_kept.py /tmp/old.md
"""
import glob
import os
import re
import sys


def normalised(text):
    # Code blocks and list items lose their indentation and markers; bold and
    # line ends are not part of a sentence.
    lines = []
    for line in text.splitlines():
        line = line.strip()
        line = re.sub(r'^(?:[-*] |\d+\. |#+ )', '', line)
        lines.append(line)
    text = ' '.join(lines).replace('**', '')
    return re.sub(r'\s+', ' ', text).strip()


def sentences(text):
    # Paragraphs (and code lines) apart; in each, a sentence ends at ". ",
    # "! ", "? " or ": " before a capital, a quote, a bracket or a backquote;
    # what is left of a heading or a list item stands as it is.
    found = []
    for paragraph in re.split(r'\n\s*\n', text):
        parts = re.split(r'(?<=[.!?:])\s+(?=[A-Z"(`\u00c0-\u00dd])', normalised(paragraph))
        found += [p.strip() for p in parts if len(p.strip()) > 3]
    return found


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    old = open(sys.argv[1], encoding='utf-8').read()
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    new_files = sys.argv[2:] or [os.path.join(root, 'README.md')] + sorted(glob.glob(os.path.join(root, 'docs', '*.md')))
    new = normalised('\n\n'.join(open(f, encoding='utf-8').read() for f in new_files))
    missing = [s for s in sentences(old) if s not in new]
    for s in missing:
        print('NOT FOUND: ' + s)
    print('%d sentences of %s, %d not found in %s' % (len(sentences(old)), sys.argv[1], len(missing),
                                                       ', '.join(os.path.relpath(f, root) for f in new_files)))
    return 1 if missing else 0


if __name__ == '__main__':
    sys.exit(main())
