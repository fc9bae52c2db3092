#!/usr/bin/env python3
"""Makes the browser build's folder as a host serves it.

    web_package.py OUT PROGRAM_DIR PAGE_DIR

Copies the program (ropefall.js, .wasm, .data) and the page into OUT. The files that
change with the build get their content hash in their name (ropefall.3f2a...wasm), so a
host may let browsers keep them for ever; index.html, the service worker and the web app
manifest keep their names and name the hashed files. index.html is given each file's
size and SHA-256, which the page checks. Every file that compresses is written beside
itself gzipped (.gz) and, where Python's brotli module is installed, as brotli (.br), for
hosts that serve ready-made compressed files.
"""
import base64
import gzip
import hashlib
import json
import pathlib
import shutil
import sys

HASHED = ['ropefall.js', 'ropefall.wasm', 'ropefall.data', 'page.js', 'solver_worker.js', 'icon.svg', 'icon-192.png',
          'icon-512.png', 'icon-maskable-512.png']
COMPRESSED = {'.html', '.js', '.wasm', '.data', '.json', '.webmanifest', '.svg'}
SOURCES_ONLY = {'icon-maskable.svg'}  # what the maskable icon's PNG is drawn from


def fail(text):
    sys.exit('web_package: ' + text)


def hashed_name(name, digest):
    stem, dot, ext = name.rpartition('.')
    return f'{stem}.{digest[:12]}.{ext}'


def substitute(path, pairs):
    text = path.read_text()
    for old, new in pairs:
        if old not in text:
            fail(f'{path.name}: "{old}" not found')
        text = text.replace(old, new)
    path.write_text(text)


def compress(path):
    raw = path.read_bytes()
    made = {}
    gz = gzip.compress(raw, compresslevel=9, mtime=0)
    if len(gz) < 0.95 * len(raw):
        made['.gz'] = gz
        try:
            import brotli
            made['.br'] = brotli.compress(raw, quality=11)
        except ImportError:
            pass
    for suffix, data in made.items():
        path.with_name(path.name + suffix).write_bytes(data)
    return {suffix: len(data) for suffix, data in made.items()}


def page_texts():
    """The page's own texts ("web." keys) of every language table, by language code."""
    folder = pathlib.Path(__file__).resolve().parent.parent / 'assets' / 'text'
    texts = {}
    for table in sorted(folder.glob('*.json')):
        entries = json.loads(table.read_text(encoding='utf-8'))
        texts[table.stem] = {k: v for k, v in entries.items() if k.startswith('web.')}
    if 'en' not in texts:
        fail(f'{folder}/en.json is missing')
    return texts


def main():
    if len(sys.argv) != 4:
        fail('usage: web_package.py OUT PROGRAM_DIR PAGE_DIR')
    out, program, page = (pathlib.Path(a) for a in sys.argv[1:])
    if out.exists():
        shutil.rmtree(out)
    out.mkdir(parents=True)
    for name in ['ropefall.js', 'ropefall.wasm', 'ropefall.data']:
        if not (program / name).is_file():
            fail(f'{program / name} is missing')
        shutil.copy(program / name, out / name)
    for source in page.iterdir():
        if source.is_file() and source.name not in SOURCES_ONLY:
            shutil.copy(source, out / source.name)

    files = {}
    for name in HASHED:
        path = out / name
        if not path.is_file():
            fail(f'{name} is missing from the page folder')
        raw = path.read_bytes()
        digest = hashlib.sha256(raw).hexdigest()
        url = hashed_name(name, digest)
        path.rename(out / url)
        files[name] = {'url': url, 'size': len(raw), 'hash': digest,
                       'integrity': 'sha384-' + base64.b64encode(hashlib.sha384(raw).digest()).decode()}
    stamp = hashlib.sha256(''.join(f['hash'] for f in files.values()).encode()).hexdigest()[:12]
    page_files = {k: files[k] for k in ['ropefall.js', 'ropefall.wasm', 'ropefall.data', 'solver_worker.js']}
    url = {name: files[name]['url'] for name in files}

    substitute(out / 'index.html', [
        ('window.ropefallBuild = null; /* @BUILD@ */',
         'window.ropefallBuild = ' + json.dumps({'build': stamp, 'files': page_files, 'texts': page_texts()},
                                              separators=(',', ':')) + ';'),
        ('src="page.js"', f'src="{url["page.js"]}"'),
        ('href="icon.svg"', f'href="{url["icon.svg"]}"'),
        ('href="icon-192.png"', f'href="{url["icon-192.png"]}"'),
    ])
    substitute(out / 'manifest.webmanifest', [(f'"{name}"', f'"{url[name]}"') for name in
                                              ['icon.svg', 'icon-192.png', 'icon-512.png', 'icon-maskable-512.png']])
    substitute(out / 'sw.js', [
        ('@BUILD@', stamp),
        ("'manifest.webmanifest' /* @FILES@ */", "'manifest.webmanifest', " + ', '.join(f"'{u}'" for u in url.values())),
    ])

    sizes = {}
    for path in sorted(out.iterdir()):
        if path.suffix in COMPRESSED:
            sizes[path.name] = compress(path)
    total = sum(s.get('.gz', (out / n).stat().st_size) for n, s in sizes.items())
    print(f'web: {out} (build {stamp}, {total / 1048576:.2f} MiB gzipped)')


if __name__ == '__main__':
    main()
