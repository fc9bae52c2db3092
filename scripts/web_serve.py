#!/usr/bin/env python3
"""Serves the browser build as a real host would.

    web_serve.py FOLDER [PORT] [--bind ADDRESS]

- The ready-made compressed copy a browser accepts (Accept-Encoding: br, else gzip),
  with Vary: Accept-Encoding, else the file as it is.
- Cache lifetimes: a year and immutable for the files with their content hash in their
  name; no-cache (revalidate with ETag) for index.html, the service worker and the rest.
- The right types (application/wasm for the code, which browsers insist on to compile
  it while it downloads), nosniff, and GET and HEAD only; nothing outside FOLDER.
"""
import argparse
import email.utils
import http.server
import os
import pathlib
import re
import sys

TYPES = {
    '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.mjs': 'text/javascript; charset=utf-8',
    '.json': 'application/json', '.webmanifest': 'application/manifest+json', '.wasm': 'application/wasm',
    '.data': 'application/octet-stream', '.png': 'image/png', '.svg': 'image/svg+xml', '.ico': 'image/x-icon',
    '.txt': 'text/plain; charset=utf-8',
}
HASHED = re.compile(r'\.[0-9a-f]{12}\.[a-z0-9]+$')
ENCODINGS = [('br', '.br'), ('gzip', '.gz')]


def accepted(header):
    """The encodings a request's Accept-Encoding allows (q=0 refuses one)."""
    names = set()
    for part in (header or '').split(','):
        name, _, params = part.strip().partition(';')
        q = 1.0
        for p in params.split(';'):
            key, _, value = p.strip().partition('=')
            if key == 'q':
                try:
                    q = float(value)
                except ValueError:
                    q = 0
        if name and q > 0:
            names.add(name.strip().lower())
    return names


class Handler(http.server.BaseHTTPRequestHandler):
    server_version = 'ropefall-serve'
    root: pathlib.Path

    def do_HEAD(self):
        self.respond(body=False)

    def do_GET(self):
        self.respond(body=True)

    def refuse(self, status, text):
        data = (text + '\n').encode()
        self.send_response(status)
        self.send_header('Content-Type', 'text/plain; charset=utf-8')
        self.send_header('Content-Length', str(len(data)))
        self.send_header('Cache-Control', 'no-store')
        self.end_headers()
        if self.command == 'GET':
            self.wfile.write(data)

    def target(self):
        path = self.path.split('?', 1)[0].split('#', 1)[0]
        parts = [p for p in path.split('/') if p]
        if any(p in ('.', '..') or '\\' in p or '\0' in p for p in parts):
            return None
        file = self.root.joinpath(*parts) if parts else self.root
        if file.is_dir():
            file = file / 'index.html'
        try:
            file = file.resolve(strict=True)
        except (FileNotFoundError, RuntimeError, OSError):
            return None
        if self.root not in file.parents or not file.is_file() or file.suffix in ('.gz', '.br'):
            return None
        return file

    def respond(self, body):
        file = self.target()
        if file is None:
            return self.refuse(404, 'not found')
        sent, encoding = file, None
        allowed = accepted(self.headers.get('Accept-Encoding'))
        for name, suffix in ENCODINGS:
            candidate = file.with_name(file.name + suffix)
            if name in allowed and candidate.is_file():
                sent, encoding = candidate, name
                break
        stat = sent.stat()
        etag = f'"{stat.st_mtime_ns:x}-{stat.st_size:x}{("-" + encoding) if encoding else ""}"'
        immutable = HASHED.search(file.name) is not None
        headers = {
            'Content-Type': TYPES.get(file.suffix, 'application/octet-stream'),
            'Cache-Control': 'public, max-age=31536000, immutable' if immutable else 'no-cache',
            'ETag': etag,
            'Last-Modified': email.utils.formatdate(stat.st_mtime, usegmt=True),
            'Vary': 'Accept-Encoding',
            'X-Content-Type-Options': 'nosniff',
        }
        if encoding:
            headers['Content-Encoding'] = encoding
        if file.name == 'sw.js':
            headers['Service-Worker-Allowed'] = '/'
        if etag in [t.strip() for t in self.headers.get('If-None-Match', '').split(',')]:
            self.send_response(304)
            for key in ('Cache-Control', 'ETag', 'Vary'):
                self.send_header(key, headers[key])
            self.end_headers()
            return
        self.send_response(200)
        for key, value in headers.items():
            self.send_header(key, value)
        self.send_header('Content-Length', str(stat.st_size))
        self.end_headers()
        if body:
            with open(sent, 'rb') as f:
                while chunk := f.read(1 << 16):
                    self.wfile.write(chunk)

    def log_message(self, format, *args):
        sys.stderr.write(f'{self.address_string()} {format % args}\n')


def main():
    parser = argparse.ArgumentParser(description='Serves the browser build as a real host would.')
    parser.add_argument('folder')
    parser.add_argument('port', nargs='?', type=int, default=8080)
    parser.add_argument('--bind', default='127.0.0.1', help='address to listen on (default 127.0.0.1, this machine only)')
    args = parser.parse_args()
    root = pathlib.Path(args.folder).resolve()
    if not (root / 'index.html').is_file():
        sys.exit(f'web_serve: {root} holds no index.html; build it first (scripts/web.sh)')
    Handler.root = root
    server = http.server.ThreadingHTTPServer((args.bind, args.port), Handler)
    print(f'web: open http://{args.bind}:{server.server_address[1]}/ (Ctrl-C stops)', flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == '__main__':
    main()
