#!/usr/bin/env python3
"""What Windows shows of the program and its installer, read from their
resources with wrestool (Debian's icoutils), as Explorer reads them:

- the icon: every size Windows asks for (16, 24, 32, 48, 64 and 256 pixels),
  each a PNG picture of that size;
- the version: the product, its maker, its version (the project's, in the
  numbers Windows compares and in the text it shows) and the copyright line.

    test_resources.py VERSION vodrin.exe vodrin-<version>-setup.exe
"""
import re
import struct
import subprocess
import sys

ICON_SIZES = [16, 24, 32, 48, 64, 256]
PUBLISHER = 'Brenquist School Science Department'
COPYRIGHT = 'Copyright 2026 Brenquist School, Science Department'

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print('FAIL: ' + message)
    return condition


def resource(exe, *selector):
    result = subprocess.run(['wrestool', '-x', '--raw', *selector, exe], capture_output=True)
    if result.returncode != 0 or not result.stdout:
        return None
    return result.stdout


def icon_sizes(exe):
    """The icon group's pictures: (width, height, PNG width, PNG height)."""
    group = resource(exe, '--type=14')
    if not check(group is not None, f'{exe}: no icon'):
        return []
    _, kind, count = struct.unpack_from('<HHH', group, 0)
    sizes = []
    for i in range(count):
        width, height, _, _, _, _, _, ident = struct.unpack_from('<BBBBHHIH', group, 6 + 14 * i)
        picture = resource(exe, '--type=3', f'--name={ident}') or b''
        if not check(picture.startswith(b'\x89PNG\r\n\x1a\n'), f'{exe}: icon picture {ident} is not PNG'):
            continue
        png_width, png_height = struct.unpack_from('>II', picture, 16)
        sizes.append((width or 256, height or 256, png_width, png_height))
    return sorted(sizes)


def version_info(exe):
    """The fixed version numbers and the strings of the version resource."""
    block = resource(exe, '--type=16')
    if not check(block is not None, f'{exe}: no version'):
        return None, {}
    fixed = block.find(struct.pack('<I', 0xFEEF04BD))
    ms, ls = struct.unpack_from('<II', block, fixed + 8)
    numbers = f'{ms >> 16}.{ms & 0xFFFF}.{ls >> 16}.{ls & 0xFFFF}'
    # Keys and values are UTF-16 texts, each ended and padded with zeros;
    # a value follows its key, the lengths of the next entry follow a value.
    texts = [t for t in re.split(r'[^ -~]+', block.decode('utf-16-le', errors='replace')) if t]
    strings = {}
    for i, key in enumerate(texts[:-1]):
        if key in ('CompanyName', 'FileDescription', 'FileVersion', 'LegalCopyright',
                   'OriginalFilename', 'ProductName', 'ProductVersion'):
            strings[key] = texts[i + 1]
    return numbers, strings


def main(version, program, setup):
    numbers = '.'.join((version.split('.') + ['0'] * 4)[:4])
    for exe in (program, setup):
        sizes = icon_sizes(exe)
        check([s[0] for s in sizes] == ICON_SIZES, f'{exe}: icon sizes {sizes}, not {ICON_SIZES}')
        check(all(w == h == pw == ph for w, h, pw, ph in sizes), f'{exe}: a picture of another size: {sizes}')

        fixed, strings = version_info(exe)
        check(fixed == numbers, f'{exe}: version numbers {fixed}, not {numbers}')
        expected = {'CompanyName': PUBLISHER, 'ProductName': 'Vodrin', 'ProductVersion': version,
                    'FileVersion': version, 'LegalCopyright': COPYRIGHT}
        if exe == program:
            expected['OriginalFilename'] = 'vodrin.exe'
        for key, value in expected.items():
            check(strings.get(key) == value, f'{exe}: {key} is {strings.get(key)!r}, not {value!r}')
    if not failures:
        print(f'ok: the program and its installer show the icon at {ICON_SIZES} pixels '
              f'and version {version} of {PUBLISHER}')
    return 1 if failures else 0


if __name__ == '__main__':
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    sys.exit(main(*sys.argv[1:]))
