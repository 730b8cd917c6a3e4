#!/usr/bin/env python3
"""Packs files into a zip archive that depends on nothing but their contents:
every entry dated with the given time, in the order given, without the
owner, access and change times an archiver would otherwise take from the
files, so the same program gives the same archive.

    zipfolder.py OUT.zip 'YYYY-MM-DD HH:MM:SS' BASE FILE...

FILE is a path below BASE, and is stored under that path.
"""
import os
import stat
import sys
import zipfile


def main(out, when, base, files):
    date_time = tuple(int(part) for part in when.replace('-', ' ').replace(':', ' ').split())
    with zipfile.ZipFile(out + '.part', 'w', zipfile.ZIP_DEFLATED, compresslevel=9) as archive:
        for name in files:
            path = os.path.join(base, name)
            entry = zipfile.ZipInfo(name.replace(os.sep, '/'), date_time)
            entry.compress_type = zipfile.ZIP_DEFLATED
            executable = os.stat(path).st_mode & stat.S_IXUSR
            entry.external_attr = (stat.S_IFREG | (0o755 if executable else 0o644)) << 16
            with open(path, 'rb') as f:
                archive.writestr(entry, f.read())
    os.replace(out + '.part', out)


if __name__ == '__main__':
    if len(sys.argv) < 5:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:])
