<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru_RU">
<context>
    <name>orlek2::AboutWindow</name>
    <message>
        <source>Программа свободно распространяется для учебных целей.</source>
        <translation>The program is freely distributed for teaching purposes.</translation>
    </message>
    <message>
        <source>Автор программы Orlek2: orlek2@example.org</source>
        <translation>Author of Orlek2: orlek2@example.org</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>orlek2::ChartPlot</name>
    <message>
        <source>Экспорт изображения</source>
        <translation>Export picture</translation>
    </message>
    <message>
        <source>Изображение PNG (*.png);;Рисунок SVG (*.svg)</source>
        <translation>PNG image (*.png);;SVG drawing (*.svg)</translation>
    </message>
    <message>
        <source>Экспорт изображения (PNG, SVG)…</source>
        <translation>Export picture (PNG, SVG)…</translation>
    </message>
    <message>
        <source>рисунок %1 × %2 пикселей мал для того, что показано: нужно не меньше %3 × %4</source>
        <translation>a picture of %1 × %2 pixels is too small for what is shown: it needs at least %3 × %4</translation>
    </message>
    <message>
        <source>рисунок %1 × %2 пикселей мал для того, что показано</source>
        <translation>a picture of %1 × %2 pixels is too small for what is shown</translation>
    </message>
</context>
<context>
    <name>orlek2::ContrastMenu</name>
    <message>
        <source>Рисунки, петля трения и графики в контрастных цветах, каналы различаются и формой точек или штрихом линий</source>
        <translation>The drawings, the friction loop and the graphs in high-contrast colours, the channels told apart by the shape of their dots or the dashes of their lines as well</translation>
    </message>
    <message>
        <source>Контрастные &amp;цвета</source>
        <translation>&amp;High-contrast colours</translation>
    </message>
</context>
<context>
    <name>orlek2::DemoWindow</name>
    <message>
        <source>Демонс&amp;трация</source>
        <translation>De&amp;monstration</translation>
    </message>
    <message>
        <source>Демонстрация</source>
        <translation>Demonstration</translation>
    </message>
    <message>
        <source>,</source>
        <translation>.</translation>
    </message>
    <message>
        <source>T = %1 с</source>
        <translation>T = %1 s</translation>
    </message>
    <message>
        <source>лист: %1 м/с</source>
        <translation>sheet: %1 m/s</translation>
    </message>
    <message>
        <source>книга: %1 м/с</source>
        <translation>book: %1 m/s</translation>
    </message>
    <message>
        <source>Нажмите «Начать»: здесь появится опыт</source>
        <translation>Press “Start”: the experiment will appear here</translation>
    </message>
    <message>
        <source>книга — лист</source>
        <translation>book — sheet</translation>
    </message>
    <message>
        <source>лист — стол</source>
        <translation>sheet — table</translation>
    </message>
    <message>
        <source>книга — стол</source>
        <translation>book — table</translation>
    </message>
    <message>
        <source>нет касания</source>
        <translation>no contact</translation>
    </message>
    <message>
        <source>покой</source>
        <translation>at rest</translation>
    </message>
    <message>
        <source>предварительное смещение</source>
        <translation>pre-sliding</translation>
    </message>
    <message>
        <source>скольжение</source>
        <translation>sliding</translation>
    </message>
    <message>
        <source>Н</source>
        <translation>N</translation>
    </message>
    <message>
        <source>тяга</source>
        <translation>pull</translation>
    </message>
    <message>
        <source>Повтор: показ %1 из %2</source>
        <translation>Replay: display %1 of %2</translation>
    </message>
    <message>
        <source>Записанные показы запуска: сцена, курсор графиков и метка петли следуют за ползунком; ← и → — на один показ.</source>
        <translation>The run&apos;s recorded displays: the scene, the graphs&apos; cursor and the loop&apos;s marker follow the slider; ← and → move one display.</translation>
    </message>
    <message>
        <source>Идёт расчёт</source>
        <translation>Running</translation>
    </message>
    <message>
        <source>Во весь экран и обратно</source>
        <translation>Full screen and back</translation>
    </message>
    <message>
        <source>Во весь экран</source>
        <translation>Full screen</translation>
    </message>
</context>
<context>
    <name>orlek2::ExperimentForm</name>
    <message>
        <source>V0, м/с</source>
        <translation>V0, m/s</translation>
    </message>
    <message>
        <source>w0, рад/с</source>
        <translation>w0, rad/s</translation>
    </message>
    <message>
        <source>dVl,м/с</source>
        <translation>dVl,m/s</translation>
    </message>
    <message>
        <source>Wl, м/с/с</source>
        <translation>Wl, m/s/s</translation>
    </message>
    <message>
        <source>S0, м</source>
        <translation>S0, m</translation>
    </message>
    <message>
        <source>VZk, м/с</source>
        <translation>VZk, m/s</translation>
    </message>
    <message>
        <source>mk, кг</source>
        <translation>mk, kg</translation>
    </message>
    <message>
        <source>Lk, м</source>
        <translation>Lk, m</translation>
    </message>
    <message>
        <source>Bk, м</source>
        <translation>Bk, m</translation>
    </message>
    <message>
        <source>Bl, м</source>
        <translation>Bl, m</translation>
    </message>
    <message>
        <source>Xk0, м</source>
        <translation>Xk0, m</translation>
    </message>
    <message>
        <source>Xl0, м</source>
        <translation>Xl0, m</translation>
    </message>
    <message>
        <source>kF, н/м</source>
        <translation>kF, N/m</translation>
    </message>
    <message>
        <source>kj, н/(м/с)</source>
        <translation>kj, N/(m/s)</translation>
    </message>
    <message>
        <source>dY, см</source>
        <translation>dY, cm</translation>
    </message>
    <message>
        <source>шаг решения, с</source>
        <translation>time step, s</translation>
    </message>
    <message>
        <source>Mt, с/см</source>
        <translation>Mt, s/cm</translation>
    </message>
    <message>
        <source>Mx, м/см</source>
        <translation>Mx, m/cm</translation>
    </message>
    <message>
        <source>MF, н/см</source>
        <translation>MF, N/cm</translation>
    </message>
    <message>
        <source>MV, (м/с)/см</source>
        <translation>MV, (m/s)/cm</translation>
    </message>
    <message>
        <source>Mw, (рад/с)/см</source>
        <translation>Mw, (rad/s)/cm</translation>
    </message>
    <message>
        <source>Vl, м/с</source>
        <translation>Vl, m/s</translation>
    </message>
    <message>
        <source>Xl, м</source>
        <translation>Xl, m</translation>
    </message>
    <message>
        <source>T, с</source>
        <translation>T, s</translation>
    </message>
    <message>
        <source>скорость листа под книгой по оси X</source>
        <translation>sheet speed under the book along X</translation>
    </message>
    <message>
        <source>Начать</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Остановить</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Продолжить</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Сделать NC0 шагов решения</source>
        <translation>Do NC0 solution steps</translation>
    </message>
    <message>
        <source>Очистить графики</source>
        <translation>Clear plots</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>T/Mt, см</source>
        <translation>T/Mt, cm</translation>
    </message>
</context>
<context>
    <name>orlek2::ExperimentMenu</name>
    <message>
        <source>&amp;Открыть эксперимент…</source>
        <translation>&amp;Open experiment…</translation>
    </message>
    <message>
        <source>&amp;Недавние эксперименты</source>
        <translation>&amp;Recent experiments</translation>
    </message>
    <message>
        <source>&amp;Примеры</source>
        <translation>&amp;Examples</translation>
    </message>
    <message>
        <source>&amp;Сохранить эксперимент…</source>
        <translation>&amp;Save experiment…</translation>
    </message>
    <message>
        <source>&amp;Экспорт данных (CSV)…</source>
        <translation>Ex&amp;port data (CSV)…</translation>
    </message>
    <message>
        <source>Сохранить &amp;изображения…</source>
        <translation>Save p&amp;ictures…</translation>
    </message>
    <message>
        <source>&amp;Исходные данные</source>
        <translation>&amp;Reset inputs</translation>
    </message>
    <message>
        <source>Эксперимент не открыт.</source>
        <translation>The experiment was not opened.</translation>
    </message>
    <message>
        <source>Эксперимент не сохранён: %1</source>
        <translation>The experiment was not saved: %1</translation>
    </message>
    <message>
        <source>его нельзя записать как есть</source>
        <translation>it cannot be written as it is</translation>
    </message>
    <message>
        <source>Эксперимент не сохранён.</source>
        <translation>The experiment was not saved.</translation>
    </message>
    <message>
        <source>Данных ещё нет: нажмите «Начать».</source>
        <translation>No data yet: press Start.</translation>
    </message>
    <message>
        <source>Данные не сохранены.</source>
        <translation>The data were not saved.</translation>
    </message>
    <message>
        <source>нет изображения</source>
        <translation>no picture</translation>
    </message>
    <message>
        <source>Изображение не сохранено.</source>
        <translation>The picture was not saved.</translation>
    </message>
    <message>
        <source>Открыть эксперимент</source>
        <translation>Open experiment</translation>
    </message>
    <message>
        <source>Эксперименты Orlek2 (*.orlek2);;Все файлы (*)</source>
        <translation>Orlek2 experiments (*.orlek2);;All files (*)</translation>
    </message>
    <message>
        <source>Сохранить эксперимент</source>
        <translation>Save experiment</translation>
    </message>
    <message>
        <source>Экспорт данных (CSV)</source>
        <translation>Export data (CSV)</translation>
    </message>
    <message>
        <source>Таблицы CSV (*.csv);;Все файлы (*)</source>
        <translation>CSV tables (*.csv);;All files (*)</translation>
    </message>
    <message>
        <source>Сохранить изображения (к имени добавятся -animation и -oscillogram)</source>
        <translation>Save pictures (-animation and -oscillogram are added to the name)</translation>
    </message>
    <message>
        <source>Изображения PNG (*.png)</source>
        <translation>PNG images (*.png)</translation>
    </message>
    <message>
        <source>Нет недавних файлов</source>
        <translation>No recent files</translation>
    </message>
    <message>
        <source>Очистить список</source>
        <translation>Clear the list</translation>
    </message>
    <message>
        <source>Примеры не найдены</source>
        <translation>No examples found</translation>
    </message>
    <message>
        <source>Файл «%1» уже есть. Заменить его?</source>
        <translation>The file &quot;%1&quot; already exists. Replace it?</translation>
    </message>
    <message>
        <source>Заменить</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Файлы «%1» и «%2» уже есть. Заменить их?</source>
        <translation>The files &quot;%1&quot; and &quot;%2&quot; already exist. Replace them?</translation>
    </message>
    <message>
        <source>без имени</source>
        <translation>untitled</translation>
    </message>
    <message>
        <source>Эксперимент «%1» изменён. Сохранить изменения?</source>
        <translation>The experiment &quot;%1&quot; has changed. Save the changes?</translation>
    </message>
    <message>
        <source>Вторая строка заголовка — единицы величин (СИ; fik и Alfa в радианах)</source>
        <translation>A second header line with the quantities&apos; units (SI; fik and Alfa in radians)</translation>
    </message>
    <message>
        <source>Файлы «%1», «%2» и «%3» уже есть. Заменить их?</source>
        <translation>The files &quot;%1&quot;, &quot;%2&quot; and &quot;%3&quot; already exist. Replace them?</translation>
    </message>
    <message>
        <source>Перед заголовком — исходные данные опыта строками комментария («# mk=1» …)</source>
        <translation>Before the header, the experiment&apos;s inputs as comment lines (&quot;# mk=1&quot; …)</translation>
    </message>
</context>
<context>
    <name>orlek2::FileMessages</name>
    <message>
        <source>не удаётся открыть файл: %1</source>
        <translation>cannot open the file: %1</translation>
    </message>
    <message>
        <source>не удаётся прочитать файл: %1</source>
        <translation>cannot read the file: %1</translation>
    </message>
    <message>
        <source>это папка, а не файл</source>
        <translation>this is a folder, not a file</translation>
    </message>
    <message>
        <source>это не обычный файл</source>
        <translation>this is not a regular file</translation>
    </message>
    <message>
        <source>не указано имя файла</source>
        <translation>no file name given</translation>
    </message>
    <message>
        <source>не удаётся создать файл в папке «%1»: %2</source>
        <translation>cannot create a file in the folder &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>не удаётся задать права файла: %1</source>
        <translation>cannot set the file&apos;s permissions: %1</translation>
    </message>
    <message>
        <source>не удаётся записать файл: %1</source>
        <translation>cannot write the file: %1</translation>
    </message>
    <message>
        <source>не удаётся записать файл на диск: %1</source>
        <translation>cannot write the file to the disk: %1</translation>
    </message>
    <message>
        <source>не удаётся заменить файл: %1</source>
        <translation>cannot replace the file: %1</translation>
    </message>
    <message>
        <source>файл больше %1 КиБ: это не файл эксперимента</source>
        <translation>the file is larger than %1 KiB: not an experiment file</translation>
    </message>
    <message>
        <source>это не файл эксперимента: первая строка должна быть «%1»</source>
        <translation>not an experiment file: its first line must be &quot;%1&quot;</translation>
    </message>
    <message>
        <source>версия формата «%1» не читается: эта программа читает версию 1</source>
        <translation>format version &quot;%1&quot; cannot be read: this program reads version 1</translation>
    </message>
    <message>
        <source>текст не в кодировке UTF-8</source>
        <translation>the text is not in UTF-8</translation>
    </message>
    <message>
        <source>нет знака «=»: строка должна быть вида ИМЯ=ТЕКСТ</source>
        <translation>no &quot;=&quot;: a line must read NAME=TEXT</translation>
    </message>
    <message>
        <source>неизвестное имя «%1»</source>
        <translation>unknown name &quot;%1&quot;</translation>
    </message>
    <message>
        <source>имя «%1» уже было в строке %2</source>
        <translation>the name &quot;%1&quot; was already given on line %2</translation>
    </message>
    <message>
        <source>текст «%1» длиннее, чем бывает в файле: %2 знаков, а в файле текст не длиннее %3</source>
        <translation>the text of &quot;%1&quot; is longer than a file may hold: %2 characters, where a text in a file is at most %3</translation>
    </message>
    <message>
        <source>в тексте «%1» есть управляющий знак</source>
        <translation>the text of &quot;%1&quot; holds a control character</translation>
    </message>
    <message>
        <source>«mode» должен быть wl, sin или pm, а не «%1»</source>
        <translation>&quot;mode&quot; must be wl, sin or pm, not &quot;%1&quot;</translation>
    </message>
    <message>
        <source>«%1» должен быть 0 или 1, а не «%2»</source>
        <translation>&quot;%1&quot; must be 0 or 1, not &quot;%2&quot;</translation>
    </message>
    <message>
        <source>неизвестный канал «%1»; каналы: %2</source>
        <translation>unknown channel &quot;%1&quot;; the channels are %2</translation>
    </message>
    <message>
        <source>канал «%1» указан дважды</source>
        <translation>the channel &quot;%1&quot; is given twice</translation>
    </message>
    <message>
        <source>«until» должен быть числом, а не «%1»</source>
        <translation>&quot;until&quot; must be a number, not &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1, строка %2: %3</source>
        <translation>%1, line %2: %3</translation>
    </message>
    <message>
        <source>файл только для чтения</source>
        <translation>the file is read-only</translation>
    </message>
    <message>
        <source>не удаётся пройти по символическим ссылкам: %1</source>
        <translation>cannot follow the symbolic links: %1</translation>
    </message>
    <message>
        <source>в имени «%1» после точки должен быть код языка (en, ru, pt_BR), а не «%2»</source>
        <translation>the name &quot;%1&quot; must have a language code after its dot (en, ru, pt_BR), not &quot;%2&quot;</translation>
    </message>
    <message>
        <source>блок «%1» не закончен строкой «%2»</source>
        <translation>the block &quot;%1&quot; is not ended by a line &quot;%2&quot;</translation>
    </message>
    <message>
        <source>«%1» пишется блоком: строка «%1:», текст, строка «%2»</source>
        <translation>&quot;%1&quot; is written as a block: a line &quot;%1:&quot;, the text, a line &quot;%2&quot;</translation>
    </message>
    <message>
        <source>файловая система только для чтения</source>
        <translation>the file system is read-only</translation>
    </message>
    <message>
        <source>строки кончаются знаком CR: в файле эксперимента строки кончаются знаком LF (или CR LF)</source>
        <translation>the lines end in CR: the lines of an experiment file end in LF (or CR LF)</translation>
    </message>
    <message>
        <source>файл вышел бы на %1 Б больше %2 КиБ; длиннее всех текст «%3» (%4 знаков)</source>
        <translation>the file would be %1 B larger than %2 KiB; the longest text is &quot;%3&quot; (%4 characters)</translation>
    </message>
    <message>
        <source>«speed» должен быть 0,01, 0,1, 0,25, 1, 4 или max, а не «%1»</source>
        <translation>&quot;speed&quot; must be 0.01, 0.1, 0.25, 1, 4 or max, not &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>orlek2::GraphWindow</name>
    <message>
        <source>&amp;Графики</source>
        <translation>&amp;Graphs</translation>
    </message>
    <message>
        <source>Графики</source>
        <translation>Graphs</translation>
    </message>
    <message>
        <source>м</source>
        <translation>m</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>м/с</source>
        <translation>m/s</translation>
    </message>
    <message>
        <source>рад/с</source>
        <translation>rad/s</translation>
    </message>
    <message>
        <source>Н</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Дж</source>
        <translation>J</translation>
    </message>
    <message>
        <source>мм</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>t, с</source>
        <translation>t, s</translation>
    </message>
    <message>
        <source>с</source>
        <translation>s</translation>
    </message>
    <message>
        <source>прошлый запуск (бледнее)</source>
        <translation>previous run (fainter)</translation>
    </message>
    <message>
        <source>Графики появятся после «Начать»</source>
        <translation>The graphs appear once you press Start</translation>
    </message>
    <message>
        <source>Отметьте величины в списке слева</source>
        <translation>Tick quantities in the list on the left</translation>
    </message>
    <message>
        <source>NlL+NlP — вся нормальная сила листа на книгу, Н.</source>
        <translation>NlL+NlP — the whole normal force of the sheet on the book, N.</translation>
    </message>
    <message>
        <source>NsL+NsP — вся нормальная сила стола на книгу, Н.</source>
        <translation>NsL+NsP — the whole normal force of the table on the book, N.</translation>
    </message>
    <message>
        <source>Сравнить с прошлым запуском</source>
        <translation>Compare with the previous run</translation>
    </message>
    <message>
        <source>Прошлый запуск — тот, что был до последнего «Начать», — бледными линиями под нынешним</source>
        <translation>The previous run, the one before the last Start, in faint lines beneath this one</translation>
    </message>
    <message>
        <source>Вписать</source>
        <translation>Fit</translation>
    </message>
    <message>
        <source>Весь запуск по времени и все значения: снова следить за расчётом</source>
        <translation>The whole run in time and every value: follow the run again</translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Экспорт изображения…</source>
        <translation>Export picture…</translation>
    </message>
    <message>
        <source>Копировать</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Колесо — масштаб времени (с Ctrl — значений), протянуть — увеличить, с Shift — сдвинуть, двойной щелчок — вписать; под указателем — значения ближайшего отображения.</source>
        <translation>Wheel: zoom the time (with Ctrl, the values); drag: zoom in; with Shift: move; double click: fit; under the pointer: the values of the nearest display.</translation>
    </message>
    <message>
        <source>Копировать изображение</source>
        <translation>Copy picture</translation>
    </message>
    <message>
        <source>Сохранить как PNG…</source>
        <translation>Save as PNG…</translation>
    </message>
    <message>
        <source>Сохранить графики</source>
        <translation>Save the graphs</translation>
    </message>
    <message>
        <source>Изображение PNG (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>графики.png</source>
        <translation>graphs.png</translation>
    </message>
    <message>
        <source>Не удалось сохранить «%1»: %2</source>
        <translation>Could not save &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>изображение не записалось</source>
        <translation>the picture was not written</translation>
    </message>
    <message>
        <source>Графики от времени: %1.</source>
        <translation>Graphs against time: %1.</translation>
    </message>
    <message>
        <source>Ни одна величина не отмечена.</source>
        <translation>No quantity is ticked.</translation>
    </message>
    <message>
        <source>Показано время от %1 до %2 с.</source>
        <translation>Time shown from %1 to %2 s.</translation>
    </message>
    <message>
        <source>Расчёт ещё не начат.</source>
        <translation>No run has started yet.</translation>
    </message>
    <message>
        <source>При T = %1 с: %2.</source>
        <translation>At T = %1 s: %2.</translation>
    </message>
    <message>
        <source>Под ними — прошлый запуск.</source>
        <translation>The previous run is drawn beneath them.</translation>
    </message>
    <message>
        <source>Сохранить как SVG…</source>
        <translation>Save as SVG…</translation>
    </message>
</context>
<context>
    <name>orlek2::HelpText</name>
    <message>
        <source>Данная программа Orlek2 позволяет продемонстрировать на конкретном примере законы сухого трения, когда сила трения как сохраняет свое направление, так и меняет его на противоположное. Пример взят из знакомого всем опыта: на столе лежит лист бумаги, на листе - книга, и лист выдергивают из-под книги. Рассматриваются трение покоя и трение скольжения между тремя элементами системы: книгой, листом и столом. Книга может двигаться вместе с листом, проскальзывать по нему, наклоняться и падать с края листа на стол. Дифференциальные уравнения плоского движения книги решаются численно методом Рунге-Кутта по 4-м коэффициентам с постоянным шагом, который задается в окошке &quot;шаг решения, с&quot;. Ускорение свободного падения g принято равным 10 м/с/с. </source>
        <translation>This program, Orlek2, demonstrates the laws of dry friction on a concrete example, in which the friction force both keeps its direction and turns to the opposite one. The example comes from an experiment everyone knows: a sheet of paper lies on a table, a book lies on the sheet, and the sheet is pulled out from under the book. Static and sliding friction are considered between the three parts of the system: the book, the sheet and the table. The book can move together with the sheet, slip over it, tilt and fall off the edge of the sheet onto the table. The differential equations of the book&apos;s plane motion are solved numerically by the fourth-order Runge-Kutta method with a constant step, which is set in the field &quot;time step, s&quot;. The acceleration of gravity g is taken as 10 m/s/s. </translation>
    </message>
    <message>
        <source>На рисунке в верхней части окна слева показана рассматриваемая система с ее размерами и координатами. Индексы k, l и s относятся соответственно к книге, листу и столу, а индексы L и P - к крайним левой и правой точкам книги. Толщины книги Bk и листа Bl на рисунке не показаны. Ниже показан момент, когда книга наклонилась на угол fik: ее левый угол опирается на стол (реакция NsL), а нижняя грань - на край листа (реакция NlL). Лист считается невесомым, и его движение задается Вами по одному из трех законов, выбираемых в рамке &quot;скорость листа под книгой по оси X&quot;. В режиме &lt;Wl*t&gt; лист движется из состояния покоя с постоянным ускорением Wl, то есть со скоростью Vl=Wl*t. Если Вы выберете режим &lt;V0+dVl*Sin(w0*t)&gt;, то Вы задаете движение по этому закону, где  
        V0 - постоянная скорость движения листа 
        dVl - амплитуда изменения скорости относительно V0 
        w0 - частота изменения колебаний скорости 
        t - время 
А, если Вы выберете режим &lt;V0+/-dVl&gt;, то скорость листа будет изменяться скачком по закону Vl=V0+dVl*sign(Sin(w0*t)), принимая через каждые полпериода Pi/w0 поочередно значения V0+dVl и V0-dVl; при V0=dVl, как в исходных данных, лист то движется со скоростью 2*V0, то стоит. Скорость листа Vl и координата его левого края Xl всегда выводятся в окошках под рамкой режимов, а флажок слева от такого окошка выводит эту величину и на осциллограмму. </source>
        <translation>The picture at the top left of the window shows the system with its dimensions and coordinates. The indices k, l and s stand for the book, the sheet and the table, and the indices L and P for the leftmost and rightmost points of the book. The thicknesses of the book Bk and of the sheet Bl are not shown. Below it is the moment when the book has tilted by the angle fik: its left corner rests on the table (reaction NsL) and its bottom face on the edge of the sheet (reaction NlL). The sheet is taken as weightless, and you set its motion by one of three laws, chosen in the frame &quot;sheet speed under the book along X&quot;. In the mode &lt;Wl*t&gt; the sheet starts from rest with a constant acceleration Wl, that is, with the speed Vl=Wl*t. If you choose the mode &lt;V0+dVl*Sin(w0*t)&gt;, the sheet moves by this law, where 
        V0 - the constant speed of the sheet 
        dVl - the amplitude of the speed&apos;s change about V0 
        w0 - the frequency of the speed&apos;s oscillation 
        t - time 
And if you choose the mode &lt;V0+/-dVl&gt;, the sheet&apos;s speed jumps by the law Vl=V0+dVl*sign(Sin(w0*t)), taking the values V0+dVl and V0-dVl in turn every half period Pi/w0; with V0=dVl, as in the initial data, the sheet now moves at 2*V0, now stands still. The sheet&apos;s speed Vl and the coordinate of its left edge Xl are always shown in the fields below the frame of modes, and the box left of such a field puts that quantity on the oscillogram as well. </translation>
    </message>
    <message>
        <source>Можно задать также постоянную скорость скольжения книги относительно листа по оси Z, перпендикулярной плоскости рисунка (окошко &quot;VZk, м/с&quot;). Если VZk очень мала или равна нулю, то смещение листа относительно книги определяется только его составляющей по оси X, и при переменной скорости листа может возникать как трение скольжения, так и трение покоя. Если же скорость VZk заметна, то следует включить опцию &quot;VSlk=VX+VZ&quot;: тогда программа рассчитывает между книгой и листом только трение скольжения, так как суммарное смещение при этом всегда больше S0. Сила трения между книгой и листом делится на составляющие FXlk и FZlk по углу Alfa между скоростью проскальзывания и осью X. Составляющая FZlk в уравнения движения в плоскости XY не входит, но ее работа подсчитывается как энергия EZlk. </source>
        <translation>You can also set a constant speed at which the book slides over the sheet along the Z axis, perpendicular to the plane of the picture (field &quot;VZk, m/s&quot;). If VZk is very small or zero, the displacement of the sheet relative to the book is given by its X component alone, and with a varying sheet speed both sliding and static friction may arise. If VZk is noticeable, turn on the option &quot;VSlk=VX+VZ&quot;: the program then computes only sliding friction between the book and the sheet, since the total displacement is then always greater than S0. The friction force between the book and the sheet is split into the components FXlk and FZlk by the angle Alfa between the slip velocity and the X axis. The component FZlk does not enter the equations of motion in the XY plane, but its work is counted as the energy EZlk. </translation>
    </message>
    <message>
        <source>Закон сухого трения показан на рисунке справа. Здесь S - смещение одного тела относительно другого, F - сила трения, N - сила нормального давления, kfD и kfP - коэффициенты трения скольжения и покоя. При смещении больше начального смещения S0 действует трение скольжения F=kfD*N. При смещении от нуля до S0 действует трение покоя, которое растет пропорционально смещению, F=kfP*N*S/S0, и при S=S0 достигает своего максимума kfP*N. Опция &quot;SleepS0&quot; делает трение покоя между книгой и листом равным максимальному на всем интервале от 0 до S0. При изменении направления относительного движения трение покоя уменьшается в два раза быстрее, чем росло: интервал предварительного смещения сокращается до S0/2, и сила спадает до нуля с вдвое большим наклоном, а если тела перед этим скользили, то начиная от уровня kfD*N (подобие петли гистерезиса). После перехода через нуль сила снова растет с прежним наклоном, и интервал S0 восстанавливается. Так ведут себя пары книга - лист и лист - стол; для пары книга - стол смещение при каждом изменении направления скорости книги отсчитывается заново от нуля. Такая модель сохраняет основные черты сухого трения. </source>
        <translation>The law of dry friction is shown in the picture on the right. Here S is the displacement of one body relative to the other, F the friction force, N the normal force, kfD and kfP the coefficients of sliding and static friction. At displacements greater than the initial displacement S0, sliding friction F=kfD*N acts. From zero to S0, static friction acts; it grows in proportion to the displacement, F=kfP*N*S/S0, and reaches its maximum kfP*N at S=S0. The option &quot;SleepS0&quot; makes static friction between the book and the sheet equal to its maximum over the whole interval from 0 to S0. When the relative motion reverses, static friction falls twice as fast as it grew: the interval of preliminary displacement shrinks to S0/2, and the force drops to zero with twice the slope, starting from the level kfD*N if the bodies were sliding before (a kind of hysteresis loop). Past zero the force grows again with the former slope, and the interval S0 is restored. The pairs book - sheet and sheet - table behave this way; for the pair book - table the displacement is counted afresh from zero whenever the book&apos;s velocity changes direction. This model keeps the main features of dry friction. </translation>
    </message>
    <message>
        <source>При построении модели приняты следующие допущения. Стол и лист абсолютно жесткие, а книга обладает жесткостью kF (хотя можно считать и наоборот). Книга касается опор нижними углами или точкой нижней грани над краем листа, и в каждой точке касания реакция пропорциональна глубине вдавливания; если расчет дает отрицательную реакцию, она принимается равной нулю, и книга в этой точке отрывается. Так как в численном эксперименте неизбежны удары, то для гашения колебаний принято, что материал книги обладает еще и внутренним трением. Оно принято вязким, то есть пропорциональным скорости деформации книги, с коэффициентом kj. Энергия, рассеиваемая в этом демпфере, пренебрежимо мала и не подсчитывается. В начале опыта книга лежит на листе горизонтально и неподвижно, опустившись на mk*g/kF/2, так что упругие силы сразу уравновешивают ее вес. Помните, что чем больше kF, тем меньше должен быть шаг решения. </source>
        <translation>The model rests on the following assumptions. The table and the sheet are perfectly rigid, and the book has the stiffness kF (one may just as well take it the other way round). The book touches its supports with its bottom corners or with the point of its bottom face above the edge of the sheet, and at each point of contact the reaction is proportional to the depth of indentation; when the computation gives a negative reaction, it is taken as zero, and the book lifts off at that point. As impacts are unavoidable in a numerical experiment, the book&apos;s material is also given internal friction, which damps the oscillations. It is taken as viscous, that is, proportional to the rate of the book&apos;s deformation, with the coefficient kj. The energy dissipated in this damper is negligible and is not counted. At the start of the experiment the book lies on the sheet, level and at rest, sunk by mk*g/kF/2, so that the elastic forces balance its weight from the first moment. Remember: the greater kF, the smaller the time step must be. </translation>
    </message>
    <message>
        <source>На рисунке справа вверху показана мультипликация движения системы. Размеры изображены в масштабе Mx, начало координат находится в центре рисунка, в точке пересечения серых линий, а горизонтальная серая линия - это поверхность стола. Книга изображена черным прямоугольником, лист - красным; правый край листа показан условно, так как в модели лист его не имеет. Силы реакций и вес книги показаны синими отрезками в масштабе MF. Зеленым отрезком из точки на две клетки выше начала координат показана скорость проскальзывания в масштабе 10*MV: по горизонтали - скорость листа относительно книги по оси X, по вертикали - скорость VZk книги. Этот отрезок, в отличие от остального рисунка, изображен в координатах XZ, а не XY: ось Z на самом деле направлена из плоскости рисунка. На нижнем рисунке с разверткой по времени (масштаб времени Mt) записываются показатели процесса, которые выводятся и в цифровом виде в окошках справа от него. Развертка длится 17.5 клеток, то есть 17.5*Mt секунд, после чего рисунок очищается и запись начинается снова. Величины первых шести строк выводятся из обоих столбцов сразу, а следующих пяти - только из первого столбца, причем смещения Slk, Sls и Sks - в масштабе в 20 раз меньшем, чем Mx, то есть увеличенными в 20 раз. Силы записываются в масштабе MF, координаты - Mx, скорости - MV, угол fik (в радианах) и wk - Mw. Обозначения около текстовых окошек следующие: 
NlL,NlP - реакция листа соответственно на левую и правую точки книги, касающиеся листа 
NsL,NsP - реакция стола соответственно на левую и правую точки книги касающиеся стола 
FXlk,FXls,FXks - силы трения действующие соответственно со стороны листа на книгу, со стороны листа на стол и со стороны книги на стол вдоль оси X
FZlk - сила трения действующая со стороны листа на книгу вдоль оси Z 
Slk,Sls,Sks - смещение точек соответственно листа относительно книги, листа относительно стола и книги относительно стола по оси X 
Xk,Yk,fik - координаты книги по осям X и Y и угол поворота книги в этой плоскости 
VXk,VYk,wk - скорости книги по осям X и Y и угловая скорость поворота книги в плоскости XY 
Ek - кинетическая энергия книги 
EXlk, EXls - энергия затраченная листом на трение о книгу и о стол по оси X 
EZlk - энергия затраченная книгой на трение о лист по оси Z 
Alfa - угол между суммарной скоростью проскальзывания книги по листу и осью X </source>
        <translation>The picture at the top right shows an animation of the system&apos;s motion. Sizes are drawn at the scale Mx; the origin is at the centre of the picture, where the grey lines cross, and the horizontal grey line is the surface of the table. The book is drawn as a black rectangle, the sheet as a red one; the right edge of the sheet is only symbolic, since the sheet of the model has none. The reaction forces and the weight of the book are shown as blue segments at the scale MF. A green segment from the point two cells above the origin shows the slip velocity at the scale 10*MV: horizontally, the speed of the sheet relative to the book along X; vertically, the speed VZk of the book. Unlike the rest of the picture, this segment is drawn in XZ rather than XY coordinates: the Z axis actually points out of the plane of the picture. The lower picture, swept in time (time scale Mt), records the quantities of the process, which are also shown as numbers in the fields to its right. A sweep lasts 17.5 cells, that is 17.5*Mt seconds; then the picture is cleared and the recording starts again. The quantities of the first six rows are plotted from both columns at once, those of the next five from the first column only, and the displacements Slk, Sls and Sks at a scale 20 times smaller than Mx, that is, magnified 20 times. Forces are plotted at the scale MF, coordinates at Mx, speeds at MV, the angle fik (in radians) and wk at Mw. The names beside the fields are: 
NlL,NlP - the reaction of the sheet on the left and the right point of the book that touch the sheet 
NsL,NsP - the reaction of the table on the left and the right point of the book that touch the table 
FXlk,FXls,FXks - the friction forces along the X axis of the sheet on the book, of the sheet on the table and of the book on the table 
FZlk - the friction force of the sheet on the book along the Z axis 
Slk,Sls,Sks - the displacements along the X axis of the sheet relative to the book, of the sheet relative to the table and of the book relative to the table 
Xk,Yk,fik - the coordinates of the book along X and Y and its angle of rotation in that plane 
VXk,VYk,wk - the speeds of the book along X and Y and its angular speed in the XY plane 
Ek - the kinetic energy of the book 
EXlk, EXls - the energy the sheet spends on friction against the book and against the table along the X axis 
EZlk - the energy the book spends on friction against the sheet along the Z axis 
Alfa - the angle between the total slip velocity of the book over the sheet and the X axis </translation>
    </message>
    <message>
        <source>В дополнительном блоке окошек над основным выводятся суммарные пути проскальзывания листа относительно книги по осям Z и X (LZlk и LXlk) и листа относительно стола (LXls); пути накапливаются, пока лист находится под книгой. Разделив энергии EXlk, EXls и EZlk на соответствующие пути, получаем средние силы трения, которые выводятся в окошках FXlkSR, FXlsSR и FZlkSR. Если при VZk=0 книга все время скользит по листу, лежа на нем плашмя, то FXlkSR близка к kfD*mk*g. </source>
        <translation>The extra block of fields above the main one shows the total slip paths of the sheet relative to the book along Z and X (LZlk and LXlk) and of the sheet relative to the table (LXls); the paths add up while the sheet is under the book. The energies EXlk, EXls and EZlk divided by the matching paths give the average friction forces, shown in the fields FXlkSR, FXlsSR and FZlkSR. If, with VZk=0, the book slides over the sheet all the time, lying flat on it, FXlkSR comes close to kfD*mk*g. </translation>
    </message>
    <message>
        <source>Несколько советов по работе с осциллограммой. Если из двух величин одной строки Вам нужна только одна, то для другой задайте такой масштаб, чтобы она вышла за пределы рисунка (очень малый масштаб) или прижалась к нулевой линии (очень большой масштаб). Если Вы хотите, не стирая уже записанных кривых, сместить начало отсчета для новых кривых вниз или вверх на несколько клеток, то надо в окошке dY задать эту величину со знаком минус или плюс. На столько же сместится и начало отсчета ординаты на рисунке: числа слева от рисунка после нажатия &lt;Начать&gt; показывают, какое значение величины, деленной на ее масштаб, соответствует каждой линии сетки. Кнопка &lt;Очистить графики&gt; стирает оба рисунка, не прерывая опыта. </source>
        <translation>A few tips for the oscillogram. If you need only one of the two quantities of a row, give the other a scale that takes it off the picture (a very small scale) or presses it to the zero line (a very large scale). To shift the origin of new curves down or up by a few cells without erasing the curves already drawn, enter that number of cells in the field dY with a minus or a plus sign. The origin of the ordinate in the picture moves by as much: after &lt;Start&gt; the numbers left of the picture show which value of a quantity divided by its scale each grid line stands for. The button &lt;Clear plots&gt; erases both pictures without interrupting the experiment. </translation>
    </message>
    <message>
        <source>Работа с программой. Кнопка &lt;Начать&gt; начинает опыт с данными, заданными в окошках, а кнопка &lt;Остановить&gt; останавливает его. После этого можно продолжить опыт кнопкой &lt;Продолжить&gt;, сделать NC0 шагов решения кнопкой &lt;Сделать NC0 шагов решения&gt; или начать новый опыт. NC0 - это количество шагов решения через которое данные выводятся на экран; оно задается в окошке &quot;NC0&quot;. Если после начала опыта Вы хотите изменить масштаб, шаг решения, NC0 или dY, то остановите опыт, измените величину и нажмите &lt;Продолжить&gt;; остальные данные читаются только при нажатии &lt;Начать&gt;. При неверно введенных данных программа выдаст сообщение &quot;Введите правильно данные&quot;, а при ошибке в ходе решения (например, если во время опыта задать нулевой масштаб) - сообщение &quot;Ошибка решения уравнений&quot;. Кнопка &lt;Выход&gt; закрывает программу, а кнопка &lt;About&gt; выводит этот текст. </source>
        <translation>Working with the program. The button &lt;Start&gt; starts an experiment with the data in the fields, and the button &lt;Stop&gt; stops it. After that you can continue the experiment with &lt;Continue&gt;, make NC0 solution steps with &lt;Do NC0 solution steps&gt; or start a new experiment. NC0 is the number of solution steps after which the data are shown on the screen; it is set in the field &quot;NC0&quot;. If you want to change a scale, the time step, NC0 or dY after the start, stop the experiment, change the value and press &lt;Continue&gt;; the other data are read only when &lt;Start&gt; is pressed. With wrongly entered data the program shows the message &quot;Please enter valid data&quot;, and with an error during the solution (a zero scale set during the experiment, for example) the message &quot;Error solving the equations&quot;. The button &lt;Exit&gt; closes the program, and the button &lt;About&gt; shows this text. </translation>
    </message>
    <message>
        <source>Желаю Вам интересных опытов и успехов в изучении сухого трения! Автор программы Orlek2.</source>
        <translation>I wish you interesting experiments and success in studying dry friction! The author of Orlek2.</translation>
    </message>
</context>
<context>
    <name>orlek2::LoopWindow</name>
    <message>
        <source>&amp;Петля трения</source>
        <translation>Friction &amp;loop</translation>
    </message>
    <message>
        <source>Петля трения</source>
        <translation>Friction loop</translation>
    </message>
    <message>
        <source>Книга — лист (FXlk, Slk)</source>
        <translation>Book — sheet (FXlk, Slk)</translation>
    </message>
    <message>
        <source>Лист — стол (FXls, Sls)</source>
        <translation>Sheet — table (FXls, Sls)</translation>
    </message>
    <message>
        <source>Книга — стол (FXks, Sks)</source>
        <translation>Book — table (FXks, Sks)</translation>
    </message>
    <message>
        <source>книга — лист</source>
        <translation>book — sheet</translation>
    </message>
    <message>
        <source>лист — стол</source>
        <translation>sheet — table</translation>
    </message>
    <message>
        <source>книга — стол</source>
        <translation>book — table</translation>
    </message>
    <message>
        <source>±S0, ±kfP·N, ±kfD·N (N — давление книги на лист)</source>
        <translation>±S0, ±kfP·N, ±kfD·N (N — the book&apos;s load on the sheet)</translation>
    </message>
    <message>
        <source>S, мм</source>
        <translation>S, mm</translation>
    </message>
    <message>
        <source>F, Н</source>
        <translation>F, N</translation>
    </message>
    <message>
        <source>Петля появится после «Начать»</source>
        <translation>The loop appears once you press Start</translation>
    </message>
    <message>
        <source>Вписать</source>
        <translation>Fit</translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Копировать изображение</source>
        <translation>Copy picture</translation>
    </message>
    <message>
        <source>Сохранить как PNG…</source>
        <translation>Save as PNG…</translation>
    </message>
    <message>
        <source>Сохранить петлю трения</source>
        <translation>Save the friction loop</translation>
    </message>
    <message>
        <source>Изображение PNG (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>петля-трения.png</source>
        <translation>friction-loop.png</translation>
    </message>
    <message>
        <source>Не удалось сохранить «%1»: %2</source>
        <translation>Could not save &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>изображение не записалось</source>
        <translation>the picture was not written</translation>
    </message>
    <message>
        <source>±kfP·N, ±kfD·N (N — давление книги на лист)</source>
        <translation>±kfP·N, ±kfD·N (N — the book&apos;s load on the sheet)</translation>
    </message>
    <message>
        <source>перемещение тел контакта друг относительно друга с начала опыта, мм</source>
        <translation>displacement of the contact&apos;s two bodies relative to each other since the start, mm</translation>
    </message>
    <message>
        <source>По горизонтали:</source>
        <translation>Along the axis:</translation>
    </message>
    <message>
        <source>S — смещение в пределах трения покоя</source>
        <translation>S — pre-sliding displacement</translation>
    </message>
    <message>
        <source>перемещение с начала опыта: Xl − Xk, Xl, Xk</source>
        <translation>displacement since the start: Xl − Xk, Xl, Xk</translation>
    </message>
    <message>
        <source>S скачет при каждой смене направления; перемещение тел друг относительно друга с начала опыта (книга — лист: Xl − Xk, лист — стол: Xl, книга — стол: Xk) непрерывно, и покой, скольжение и разворот складываются в петлю. Если книга смещается, петля смещается вместе с ней.</source>
        <translation>S jumps at every reversal; the bodies&apos; displacement relative to each other since the start (book/sheet: Xl − Xk, sheet/table: Xl, book/table: Xk) is continuous, and rest, sliding and reversal make up a loop. Where the book drifts, the loop drifts with it.</translation>
    </message>
    <message>
        <source>Показаны петли: %1. По горизонтали %2.</source>
        <translation>Loops shown: %1. Along the horizontal axis: %2.</translation>
    </message>
    <message>
        <source>Ни одна петля не показана.</source>
        <translation>No loop is shown.</translation>
    </message>
    <message>
        <source>смещение S в пределах трения покоя</source>
        <translation>the displacement S within static friction</translation>
    </message>
    <message>
        <source>перемещение тел контакта с начала опыта</source>
        <translation>the contact&apos;s bodies&apos; displacement since the start</translation>
    </message>
    <message>
        <source>Расчёт ещё не начат.</source>
        <translation>No run has started yet.</translation>
    </message>
    <message>
        <source>Сейчас %1.</source>
        <translation>Now %1.</translation>
    </message>
    <message>
        <source>%1: F = %2 Н</source>
        <translation>%1: F = %2 N</translation>
    </message>
    <message>
        <source>, S = %1 мм</source>
        <translation>, S = %1 mm</translation>
    </message>
    <message>
        <source>, перемещение %1 мм</source>
        <translation>, displacement %1 mm</translation>
    </message>
    <message>
        <source>Сохранить как SVG…</source>
        <translation>Save as SVG…</translation>
    </message>
</context>
<context>
    <name>orlek2::MainWindow</name>
    <message>
        <source>В&amp;ыход</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Начать</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>&amp;Остановить</source>
        <translation>S&amp;top</translation>
    </message>
    <message>
        <source>&amp;Продолжить</source>
        <translation>&amp;Continue</translation>
    </message>
    <message>
        <source>&amp;Сделать NC0 шагов решения</source>
        <translation>&amp;Do NC0 solution steps</translation>
    </message>
    <message>
        <source>О&amp;чистить графики</source>
        <translation>C&amp;lear plots</translation>
    </message>
    <message>
        <source>&amp;Файл</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Запуск</source>
        <translation>&amp;Run</translation>
    </message>
    <message>
        <source>&amp;Вид</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Справка</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Запуск</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>NC0 шагов</source>
        <translation>NC0 steps</translation>
    </message>
    <message>
        <source>Скорость </source>
        <translation>Speed </translation>
    </message>
    <message>
        <source>Стоп при T, с </source>
        <translation>Stop at T, s </translation>
    </message>
</context>
<context>
    <name>orlek2::MessageBox</name>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Не сохранять</source>
        <translation>Don&apos;t save</translation>
    </message>
</context>
<context>
    <name>orlek2::PictureBox</name>
    <message>
        <source>не удаётся записать PNG</source>
        <translation>cannot make the PNG</translation>
    </message>
    <message>
        <source>&amp;Копировать изображение</source>
        <translation>&amp;Copy picture</translation>
    </message>
    <message>
        <source>&amp;Сохранить изображение…</source>
        <translation>&amp;Save picture…</translation>
    </message>
    <message>
        <source>Сохранить изображение</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>Изображения PNG (*.png)</source>
        <translation>PNG images (*.png)</translation>
    </message>
    <message>
        <source>Изображение не сохранено.</source>
        <translation>The picture was not saved.</translation>
    </message>
</context>
<context>
    <name>orlek2::PictureSize</name>
    <message>
        <source>Размер изображения</source>
        <translation>Picture size</translation>
    </message>
    <message>
        <source>Ширина, пикселей:</source>
        <translation>Width, pixels:</translation>
    </message>
    <message>
        <source>Высота, пикселей:</source>
        <translation>Height, pixels:</translation>
    </message>
    <message>
        <source>Далее…</source>
        <translation>Next…</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>orlek2::RunMessages</name>
    <message>
        <source>Введите правильно данные</source>
        <translation>Please enter valid data</translation>
    </message>
    <message>
        <source>Ошибка решения уравнений</source>
        <translation>Error solving the equations</translation>
    </message>
</context>
<context>
    <name>orlek2::RunStatusBar</name>
    <message>
        <source>Идёт расчёт, %1</source>
        <translation>Running, %1</translation>
    </message>
    <message>
        <source>Идёт расчёт, максимальная скорость</source>
        <translation>Running at full speed</translation>
    </message>
    <message>
        <source>Остановлено</source>
        <translation>Stopped</translation>
    </message>
    <message>
        <source>Достигнуто T = %1 с</source>
        <translation>Reached T = %1 s</translation>
    </message>
    <message>
        <source>T = %1 с</source>
        <translation>T = %1 s</translation>
    </message>
    <message>
        <source>без файла</source>
        <translation>no file</translation>
    </message>
</context>
<context>
    <name>orlek2::ScaleMenu</name>
    <message>
        <source>Масштаб %1 % будет при следующем запуске программы: работающая программа своего масштаба не меняет.

Перезапустить программу сейчас с тем же экспериментом?</source>
        <translation>The scale of %1 % takes effect at the program&apos;s next start: a running program keeps its scale.

Restart the program now with the same experiment?</translation>
    </message>
    <message>
        <source>Перезапустить</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>Позже</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>Программа не перезапущена: эксперимент нельзя записать как есть. Новый масштаб будет при следующем запуске.</source>
        <translation>The program was not restarted: the experiment cannot be written as it is. The new scale takes effect at the next start.</translation>
    </message>
    <message>
        <source>Программа не перезапущена. Новый масштаб будет при следующем запуске.</source>
        <translation>The program was not restarted. The new scale takes effect at the next start.</translation>
    </message>
    <message>
        <source>Мас&amp;штаб</source>
        <translation>S&amp;cale</translation>
    </message>
    <message>
        <source>По размеру экрана</source>
        <translation>Fit to screen</translation>
    </message>
</context>
<context>
    <name>orlek2::SceneWords</name>
    <message>
        <source>,</source>
        <translation>.</translation>
    </message>
    <message>
        <source>Анимация опыта</source>
        <translation>Animation of the experiment</translation>
    </message>
    <message>
        <source>Осциллограмма</source>
        <translation>Oscillogram</translation>
    </message>
    <message>
        <source>Пояснительный рисунок</source>
        <translation>Explanatory picture</translation>
    </message>
    <message>
        <source>Слева: книга длиной Lk на листе, лист на столе, оси X и Y, координаты Xk и Yk, вес mg в центре книги и реакции листа NlL и NlP на её концах; ниже — книга, наклонённая на угол fik, левым углом на столе (NsL) и нижней гранью на краю листа (NlL). Справа: сила трения в зависимости от смещения S — прямой рост от нуля до kfP при S0, уровень kfD за S0, пути при смене направления (S0/2) и зеркальная ветвь ниже оси.</source>
        <translation>Left: the book of length Lk on the sheet, the sheet on the table, the X and Y axes, the coordinates Xk and Yk, the weight mg at the book&apos;s centre and the sheet&apos;s reactions NlL and NlP at its ends; below, the book tilted by the angle fik, its left corner on the table (NsL) and its lower face on the sheet&apos;s edge (NlL). Right: the friction force against the displacement S — a straight rise from zero to kfP at S0, the level kfD beyond S0, the paths on reversal (S0/2) and the mirrored branch below the axis.</translation>
    </message>
    <message>
        <source>Книга лежит на листе; расчёт ещё не начат.</source>
        <translation>The book lies on the sheet; no run has started yet.</translation>
    </message>
    <message>
        <source>Книга на листе</source>
        <translation>The book is on the sheet</translation>
    </message>
    <message>
        <source>Книга опирается на лист и на стол</source>
        <translation>The book rests on the sheet and on the table</translation>
    </message>
    <message>
        <source>Книга на столе</source>
        <translation>The book is on the table</translation>
    </message>
    <message>
        <source>Книга не касается ни листа, ни стола</source>
        <translation>The book touches neither the sheet nor the table</translation>
    </message>
    <message>
        <source>скользит по листу</source>
        <translation>slides on the sheet</translation>
    </message>
    <message>
        <source>движется вместе с листом</source>
        <translation>moves with the sheet</translation>
    </message>
    <message>
        <source>наклонена на %1°</source>
        <translation>tilted by %1°</translation>
    </message>
    <message>
        <source>не наклонена</source>
        <translation>level</translation>
    </message>
    <message>
        <source>T = %1 с, скорость листа %2 м/с.</source>
        <translation>T = %1 s, sheet speed %2 m/s.</translation>
    </message>
    <message>
        <source>Точками рисуются: %1.</source>
        <translation>Plotted as dots: %1.</translation>
    </message>
    <message>
        <source>Ни один канал не выбран: точки не рисуются.</source>
        <translation>No channel is ticked: no dots are plotted.</translation>
    </message>
    <message>
        <source>Осциллограмма: %1</source>
        <translation>Oscillogram: %1</translation>
    </message>
    <message>
        <source>Книга начала скользить по листу, T = %1 с</source>
        <translation>The book began to slide on the sheet, T = %1 s</translation>
    </message>
    <message>
        <source>Книга наклонилась больше чем на 3°, T = %1 с</source>
        <translation>The book tilted past 3°, T = %1 s</translation>
    </message>
    <message>
        <source>Книга коснулась стола, T = %1 с</source>
        <translation>The book touched the table, T = %1 s</translation>
    </message>
</context>
<context>
    <name>orlek2::SettingsFile</name>
    <message>
        <source>Настройки не сохранены: не удаётся записать файл «%1». Выбор языка и список недавних экспериментов не запомнятся до следующего запуска.</source>
        <translation>The settings were not saved: cannot write the file &quot;%1&quot;. The choice of language and the list of recent experiments will not be remembered for the next start.</translation>
    </message>
</context>
<context>
    <name>orlek2::SpeedControl</name>
    <message>
        <source>Скорость счёта</source>
        <translation>Run speed</translation>
    </message>
    <message>
        <source>×0,01 — &amp;очень медленно</source>
        <translation>×0,01 — &amp;very slow</translation>
    </message>
    <message>
        <source>×0,1 — &amp;медленно</source>
        <translation>×0,1 — &amp;slow</translation>
    </message>
    <message>
        <source>×0,25 — &amp;замедленно</source>
        <translation>×0,25 — slowe&amp;d down</translation>
    </message>
    <message>
        <source>×1 — &amp;реальное время</source>
        <translation>×1 — &amp;real time</translation>
    </message>
    <message>
        <source>×4 — &amp;ускоренно</source>
        <translation>×4 — &amp;fast</translation>
    </message>
    <message>
        <source>Максимальная</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Ма&amp;ксимальная</source>
        <translation>Ma&amp;ximum</translation>
    </message>
</context>
<context>
    <name>orlek2::StartNotices</name>
    <message>
        <source>%1: «%2» — не число</source>
        <translation>%1: “%2” is not a number</translation>
    </message>
    <message>
        <source>%1 = %2: больше 32767</source>
        <translation>%1 = %2: more than 32767</translation>
    </message>
    <message>
        <source>%1 = %2: меньше −32768</source>
        <translation>%1 = %2: less than −32768</translation>
    </message>
    <message>
        <source>%1 = %2: деление на ноль при подготовке %3</source>
        <translation>%1 = %2: division by zero while preparing %3</translation>
    </message>
    <message>
        <source>Ошибка при подготовке рисунков</source>
        <translation>Error while preparing the drawings</translation>
    </message>
    <message>
        <source>Переполнение при подготовке %1: %2</source>
        <translation>Overflow while preparing %1: %2</translation>
    </message>
    <message>
        <source>«%1» — не число</source>
        <translation>“%1” is not a number</translation>
    </message>
    <message>
        <source>%1 = %2 (должно быть %3)</source>
        <translation>%1 = %2 (should be %3)</translation>
    </message>
    <message>
        <source>Неправдоподобно: %1</source>
        <translation>Implausible: %1</translation>
    </message>
</context>
<context>
    <name>orlek2::TaskPanel</name>
    <message>
        <source>основной язык файла</source>
        <translation>the file&apos;s own language</translation>
    </message>
    <message>
        <source>Задание</source>
        <translation>Task</translation>
    </message>
    <message>
        <source>За&amp;дание</source>
        <translation>&amp;Task</translation>
    </message>
    <message>
        <source>Править</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Править название и текст задания; они сохраняются вместе с экспериментом</source>
        <translation>Edit the title and the text of the task; they are saved with the experiment</translation>
    </message>
    <message>
        <source>Язык текста:</source>
        <translation>Language of the text:</translation>
    </message>
    <message>
        <source>Название опыта</source>
        <translation>Title of the experiment</translation>
    </message>
    <message>
        <source>Задания нет. Учитель может написать его: «Править», затем «Файл → Сохранить эксперимент…».</source>
        <translation>No task. A teacher can write one: Edit, then File → Save experiment….</translation>
    </message>
    <message>
        <source>Текст задания</source>
        <translation>Text of the task</translation>
    </message>
</context>
<context>
    <name>orlek2::Tooltips</name>
    <message>
        <source>V0 — постоянная часть скорости листа по оси X, м/с (режимы «V0+dVl*sin(w0*t)» и «V0+/-dVl»). Разумно: от −5 до 5.</source>
        <translation>V0 — constant part of the sheet&apos;s speed along X, m/s (modes &quot;V0+dVl*sin(w0*t)&quot; and &quot;V0+/-dVl&quot;). Sensible values: from −5 to 5.</translation>
    </message>
    <message>
        <source>w0 — круговая частота изменения скорости листа, рад/с (режимы «V0+dVl*sin(w0*t)» и «V0+/-dVl»). Разумно: от 1 до 500.</source>
        <translation>w0 — angular frequency of the change in the sheet&apos;s speed, rad/s (modes &quot;V0+dVl*sin(w0*t)&quot; and &quot;V0+/-dVl&quot;). Sensible values: from 1 to 500.</translation>
    </message>
    <message>
        <source>dVl — амплитуда изменения скорости листа около V0, м/с (режимы «V0+dVl*sin(w0*t)» и «V0+/-dVl»). Разумно: от 0 до 5.</source>
        <translation>dVl — amplitude of the change in the sheet&apos;s speed about V0, m/s (modes &quot;V0+dVl*sin(w0*t)&quot; and &quot;V0+/-dVl&quot;). Sensible values: from 0 to 5.</translation>
    </message>
    <message>
        <source>Wl — ускорение листа в режиме «Wl*t», м/с/с (м/с²). Разумно: от 0 до 50.</source>
        <translation>Wl — acceleration of the sheet in mode &quot;Wl*t&quot;, m/s/s (m/s²). Sensible values: from 0 to 50.</translation>
    </message>
    <message>
        <source>S0 — предварительное смещение: сдвиг, на котором трение покоя дорастает до наибольшего kfP·N, м. Разумно: от 0,0001 до 0,01.</source>
        <translation>S0 — pre-sliding displacement: the shift over which static friction grows to its maximum kfP·N, m. Sensible values: from 0,0001 to 0,01.</translation>
    </message>
    <message>
        <source>VZk — постоянная скорость скольжения книги по листу поперёк рисунка (по оси Z), м/с. Разумно: от 0 до 1; при заметной VZk включите «VSlk=VX+VZ».</source>
        <translation>VZk — constant sliding speed of the book on the sheet across the picture (along Z), m/s. Sensible values: from 0 to 1; with a noticeable VZk, tick &quot;VSlk=VX+VZ&quot;.</translation>
    </message>
    <message>
        <source>kfP — коэффициент трения покоя, без размерности. Разумно: от 0,1 до 1, не меньше kfD.</source>
        <translation>kfP — coefficient of static friction, dimensionless. Sensible values: from 0,1 to 1, not less than kfD.</translation>
    </message>
    <message>
        <source>kfD — коэффициент трения скольжения, без размерности. Разумно: от 0,1 до 1, не больше kfP.</source>
        <translation>kfD — coefficient of sliding friction, dimensionless. Sensible values: from 0,1 to 1, not more than kfP.</translation>
    </message>
    <message>
        <source>NC0 — число шагов решения от одного показа до следующего, целое. Разумно: от 1 до 1000; больше — быстрее счёт, но реже точки и кадры.</source>
        <translation>NC0 — number of solution steps from one display to the next, a whole number. Sensible values: from 1 to 1000; more computes faster, but with fewer points and frames.</translation>
    </message>
    <message>
        <source>mk — масса книги, кг. Разумно: от 0,1 до 10.</source>
        <translation>mk — mass of the book, kg. Sensible values: from 0,1 to 10.</translation>
    </message>
    <message>
        <source>Lk — длина книги по оси X, м. Разумно: от 0,05 до 0,5.</source>
        <translation>Lk — length of the book along X, m. Sensible values: from 0,05 to 0,5.</translation>
    </message>
    <message>
        <source>Bk — толщина книги, м. Разумно: от 0,005 до 0,1.</source>
        <translation>Bk — thickness of the book, m. Sensible values: from 0,005 to 0,1.</translation>
    </message>
    <message>
        <source>Bl — толщина листа, м. Разумно: от 0,001 до 0,05.</source>
        <translation>Bl — thickness of the sheet, m. Sensible values: from 0,001 to 0,05.</translation>
    </message>
    <message>
        <source>Xk0 — начальная координата X центра книги, м. Разумно: от −0,5 до 0,5; книга должна лежать на листе (Xk0 − Lk/2 ≥ Xl0).</source>
        <translation>Xk0 — initial X coordinate of the book&apos;s centre, m. Sensible values: from −0,5 to 0,5; the book must lie on the sheet (Xk0 − Lk/2 ≥ Xl0).</translation>
    </message>
    <message>
        <source>Xl0 — начальная координата X левого края листа, м; справа лист не кончается. Разумно: от −0,5 до 0,5, левее книги.</source>
        <translation>Xl0 — initial X coordinate of the sheet&apos;s left edge, m; to the right the sheet never ends. Sensible values: from −0,5 to 0,5, left of the book.</translation>
    </message>
    <message>
        <source>kF — жёсткость книги в каждой точке опоры, Н/м. Разумно: от 1000 до 100000; не 0.</source>
        <translation>kF — stiffness of the book at each support point, N/m. Sensible values: from 1000 to 100000; not 0.</translation>
    </message>
    <message>
        <source>kj — демпфирование книги в каждой точке опоры, Н/(м/с). Разумно: от 0 до 200.</source>
        <translation>kj — damping of the book at each support point, N/(m/s). Sensible values: from 0 to 200.</translation>
    </message>
    <message>
        <source>dY — сдвиг нулевой линии осциллограммы вверх, см. Разумно: от −4 до 4.</source>
        <translation>dY — upward shift of the oscillogram&apos;s zero line, cm. Sensible values: from −4 to 4.</translation>
    </message>
    <message>
        <source>h — шаг решения, с. Разумно: от 0,000001 до 0,0001; крупнее — быстрее, но решение может разойтись.</source>
        <translation>h — time step of the solution, s. Sensible values: from 0,000001 to 0,0001; a larger one is faster, but the solution may diverge.</translation>
    </message>
    <message>
        <source>Mt — масштаб времени осциллограммы, с/см. Разумно: от 0,01 до 1; развёртка — 17,5 см.</source>
        <translation>Mt — time scale of the oscillogram, s/cm. Sensible values: from 0,01 to 1; the sweep is 17,5 cm.</translation>
    </message>
    <message>
        <source>Mx — масштаб длин обоих рисунков, м/см. Разумно: от 0,01 до 0,2; не 0.</source>
        <translation>Mx — length scale of both pictures, m/cm. Sensible values: from 0,01 to 0,2; not 0.</translation>
    </message>
    <message>
        <source>MF — масштаб сил, Н/см. Разумно: от 0,5 до 50.</source>
        <translation>MF — force scale, N/cm. Sensible values: from 0,5 to 50.</translation>
    </message>
    <message>
        <source>MV — масштаб скоростей, (м/с)/см. Разумно: от 0,1 до 10.</source>
        <translation>MV — speed scale, (m/s)/cm. Sensible values: from 0,1 to 10.</translation>
    </message>
    <message>
        <source>Mw — масштаб угловой скорости и угла осциллограммы, (рад/с)/см. Разумно: от 0,1 до 100.</source>
        <translation>Mw — scale of the oscillogram&apos;s angular speed and angle, (rad/s)/cm. Sensible values: from 0,1 to 100.</translation>
    </message>
    <message>
        <source>Vl — скорость листа по оси X, м/с.</source>
        <translation>Vl — speed of the sheet along X, m/s.</translation>
    </message>
    <message>
        <source>Xl — координата X левого края листа, м.</source>
        <translation>Xl — X coordinate of the sheet&apos;s left edge, m.</translation>
    </message>
    <message>
        <source>T — модельное время, с.</source>
        <translation>T — model time, s.</translation>
    </message>
    <message>
        <source>LZlk — путь скольжения книги по листу по оси Z, м (до шести знаков).</source>
        <translation>LZlk — sliding distance of the book on the sheet along Z, m (up to six digits).</translation>
    </message>
    <message>
        <source>LXlk — путь скольжения листа относительно книги по оси X, пока книга над листом, м (до шести знаков).</source>
        <translation>LXlk — sliding distance of the sheet relative to the book along X while the book is over the sheet, m (up to six digits).</translation>
    </message>
    <message>
        <source>LXls — путь скольжения листа по столу, пока книга над листом, м (до шести знаков).</source>
        <translation>LXls — sliding distance of the sheet on the table while the book is over the sheet, m (up to six digits).</translation>
    </message>
    <message>
        <source>FZlkSR — средняя сила трения книги о лист по оси Z: EZlk / LZlk, Н (до шести знаков; пока путь равен 0, не пишется).</source>
        <translation>FZlkSR — mean friction force between the book and the sheet along Z: EZlk / LZlk, N (up to six digits; blank while the distance is 0).</translation>
    </message>
    <message>
        <source>FXlkSR — средняя сила трения листа о книгу по оси X: EXlk / LXlk, Н (до шести знаков; пока путь равен 0, не пишется).</source>
        <translation>FXlkSR — mean friction force between the sheet and the book along X: EXlk / LXlk, N (up to six digits; blank while the distance is 0).</translation>
    </message>
    <message>
        <source>FXlsSR — средняя сила трения листа о стол: EXls / LXls, Н (до шести знаков; пока путь равен 0, не пишется).</source>
        <translation>FXlsSR — mean friction force between the sheet and the table: EXls / LXls, N (up to six digits; blank while the distance is 0).</translation>
    </message>
    <message>
        <source>NlL — нормальная сила листа на левую точку опоры книги, Н.</source>
        <translation>NlL — normal force of the sheet on the book&apos;s left support point, N.</translation>
    </message>
    <message>
        <source>NlP — нормальная сила листа на правый нижний угол книги, Н.</source>
        <translation>NlP — normal force of the sheet on the book&apos;s lower right corner, N.</translation>
    </message>
    <message>
        <source>NsL — нормальная сила стола на левый нижний угол книги, Н.</source>
        <translation>NsL — normal force of the table on the book&apos;s lower left corner, N.</translation>
    </message>
    <message>
        <source>NsP — нормальная сила стола на правый нижний угол книги, Н.</source>
        <translation>NsP — normal force of the table on the book&apos;s lower right corner, N.</translation>
    </message>
    <message>
        <source>FXlk — сила трения листа о книгу по оси X, Н.</source>
        <translation>FXlk — friction force between the sheet and the book along X, N.</translation>
    </message>
    <message>
        <source>FXls — сила трения листа о стол по оси X, Н.</source>
        <translation>FXls — friction force between the sheet and the table along X, N.</translation>
    </message>
    <message>
        <source>FXks — сила трения книги о стол по оси X, Н (на книгу она действует с обратным знаком).</source>
        <translation>FXks — friction force between the book and the table along X, N (on the book it acts with the opposite sign).</translation>
    </message>
    <message>
        <source>FZlk — составляющая силы трения книги о лист по оси Z, со знаком VZk, Н.</source>
        <translation>FZlk — component along Z of the friction force between the book and the sheet, with the sign of VZk, N.</translation>
    </message>
    <message>
        <source>Slk — смещение листа относительно книги по оси X в пределах трения покоя, м.</source>
        <translation>Slk — displacement of the sheet relative to the book along X within static friction, m.</translation>
    </message>
    <message>
        <source>Sls — смещение листа относительно стола в пределах трения покоя, м.</source>
        <translation>Sls — displacement of the sheet relative to the table within static friction, m.</translation>
    </message>
    <message>
        <source>Sks — смещение книги относительно стола по оси X в пределах трения покоя, м.</source>
        <translation>Sks — displacement of the book relative to the table along X within static friction, m.</translation>
    </message>
    <message>
        <source>Xk — координата X центра книги, м.</source>
        <translation>Xk — X coordinate of the book&apos;s centre, m.</translation>
    </message>
    <message>
        <source>Yk — координата Y центра книги, м (верх стола: Y = 0).</source>
        <translation>Yk — Y coordinate of the book&apos;s centre, m (top of the table: Y = 0).</translation>
    </message>
    <message>
        <source>fik — угол поворота книги, в градусах; против часовой стрелки — больше нуля (правый край книги поднят).</source>
        <translation>fik — rotation angle of the book, in degrees; counterclockwise is positive (the book&apos;s right edge raised).</translation>
    </message>
    <message>
        <source>VXk — скорость центра книги по оси X, м/с.</source>
        <translation>VXk — speed of the book&apos;s centre along X, m/s.</translation>
    </message>
    <message>
        <source>VYk — скорость центра книги по оси Y, м/с.</source>
        <translation>VYk — speed of the book&apos;s centre along Y, m/s.</translation>
    </message>
    <message>
        <source>wk — угловая скорость книги, рад/с; против часовой стрелки — больше нуля.</source>
        <translation>wk — angular speed of the book, rad/s; counterclockwise is positive.</translation>
    </message>
    <message>
        <source>Ek — кинетическая энергия книги, Дж.</source>
        <translation>Ek — kinetic energy of the book, J.</translation>
    </message>
    <message>
        <source>EZlk — энергия, затраченная на трение книги о лист по оси Z, Дж.</source>
        <translation>EZlk — energy spent on friction between the book and the sheet along Z, J.</translation>
    </message>
    <message>
        <source>EXlk — энергия, затраченная на трение листа о книгу по оси X, Дж.</source>
        <translation>EXlk — energy spent on friction between the sheet and the book along X, J.</translation>
    </message>
    <message>
        <source>EXls — энергия, затраченная на трение листа о стол, Дж.</source>
        <translation>EXls — energy spent on friction between the sheet and the table, J.</translation>
    </message>
    <message>
        <source>Alfa — угол между полной скоростью скольжения книги по листу и осью X, в градусах.</source>
        <translation>Alfa — angle between the book&apos;s full sliding velocity on the sheet and the X axis, in degrees.</translation>
    </message>
    <message>
        <source>Осциллограмма: NlL — синие точки (масштаб MF) и Xk — чёрные (масштаб Mx).</source>
        <translation>Oscillogram: NlL as blue dots (scale MF) and Xk as black ones (scale Mx).</translation>
    </message>
    <message>
        <source>Осциллограмма: NlP — синие точки (масштаб MF) и Yk — чёрные (масштаб Mx).</source>
        <translation>Oscillogram: NlP as blue dots (scale MF) and Yk as black ones (scale Mx).</translation>
    </message>
    <message>
        <source>Осциллограмма: NsL — синие точки (масштаб MF) и fik в радианах — чёрные (масштаб Mw).</source>
        <translation>Oscillogram: NsL as blue dots (scale MF) and fik in radians as black ones (scale Mw).</translation>
    </message>
    <message>
        <source>Осциллограмма: NsP — синие точки (масштаб MF) и VXk — зелёные (масштаб MV).</source>
        <translation>Oscillogram: NsP as blue dots (scale MF) and VXk as green ones (scale MV).</translation>
    </message>
    <message>
        <source>Осциллограмма: FXlk — красные точки (масштаб MF) и VYk — зелёные (масштаб MV).</source>
        <translation>Oscillogram: FXlk as red dots (scale MF) and VYk as green ones (scale MV).</translation>
    </message>
    <message>
        <source>Осциллограмма: FXls — красные точки (масштаб MF) и wk — зелёные (масштаб Mw).</source>
        <translation>Oscillogram: FXls as red dots (scale MF) and wk as green ones (scale Mw).</translation>
    </message>
    <message>
        <source>Осциллограмма: FXks — красные точки (масштаб MF).</source>
        <translation>Oscillogram: FXks as red dots (scale MF).</translation>
    </message>
    <message>
        <source>Осциллограмма: FZlk — красные точки (масштаб MF).</source>
        <translation>Oscillogram: FZlk as red dots (scale MF).</translation>
    </message>
    <message>
        <source>Осциллограмма: Slk — синие точки, в 20 раз крупнее масштаба Mx.</source>
        <translation>Oscillogram: Slk as blue dots, magnified 20 times over scale Mx.</translation>
    </message>
    <message>
        <source>Осциллограмма: Sls — синие точки, в 20 раз крупнее масштаба Mx.</source>
        <translation>Oscillogram: Sls as blue dots, magnified 20 times over scale Mx.</translation>
    </message>
    <message>
        <source>Осциллограмма: Sks — синие точки, в 20 раз крупнее масштаба Mx.</source>
        <translation>Oscillogram: Sks as blue dots, magnified 20 times over scale Mx.</translation>
    </message>
    <message>
        <source>Осциллограмма: Vl — зелёные точки (масштаб MV).</source>
        <translation>Oscillogram: Vl as green dots (scale MV).</translation>
    </message>
    <message>
        <source>Осциллограмма: Xl — чёрные точки (масштаб Mx).</source>
        <translation>Oscillogram: Xl as black dots (scale Mx).</translation>
    </message>
    <message>
        <source>Трение покоя книги о лист сразу наибольшее, kfP·N, на всём предварительном смещении от 0 до S0.</source>
        <translation>Static friction between the book and the sheet at its maximum, kfP·N, at once, over the whole pre-sliding displacement from 0 to S0.</translation>
    </message>
    <message>
        <source>Между книгой и листом — только трение скольжения kfD·N; включайте при заметной VZk.</source>
        <translation>Only sliding friction kfD·N between the book and the sheet; tick it when VZk is noticeable.</translation>
    </message>
    <message>
        <source>Лист разгоняется с постоянным ускорением: Vl = Wl·t.</source>
        <translation>The sheet speeds up at a constant acceleration: Vl = Wl·t.</translation>
    </message>
    <message>
        <source>Скорость листа колеблется: Vl = V0 + dVl·sin(w0·t).</source>
        <translation>The sheet&apos;s speed oscillates: Vl = V0 + dVl·sin(w0·t).</translation>
    </message>
    <message>
        <source>Скорость листа скачет между V0 + dVl и V0 − dVl: Vl = V0 + dVl·sign(sin(w0·t)).</source>
        <translation>The sheet&apos;s speed jumps between V0 + dVl and V0 − dVl: Vl = V0 + dVl·sign(sin(w0·t)).</translation>
    </message>
    <message>
        <source>Начать расчёт заново с введёнными данными (F5).</source>
        <translation>Start the computation afresh with the data entered (F5).</translation>
    </message>
    <message>
        <source>Остановить расчёт после следующего шага (Esc).</source>
        <translation>Stop the computation after the next step (Esc).</translation>
    </message>
    <message>
        <source>Продолжить расчёт с того места, где он остановлен (F6).</source>
        <translation>Continue the computation from where it stopped (F6).</translation>
    </message>
    <message>
        <source>Сделать NC0 шагов решения и остановиться (F10).</source>
        <translation>Do NC0 solution steps and stop (F10).</translation>
    </message>
    <message>
        <source>Стереть оба рисунка, оставив сетки.</source>
        <translation>Erase both pictures, keeping the grids.</translation>
    </message>
    <message>
        <source>Справка о программе (F1).</source>
        <translation>About the program (F1).</translation>
    </message>
    <message>
        <source>Закрыть программу (Ctrl+Q).</source>
        <translation>Close the program (Ctrl+Q).</translation>
    </message>
    <message>
        <source>Скорость показа: сколько модельных секунд проходит за секунду. ×1 — реальное время; «Максимальная» — так быстро, как может машина.</source>
        <translation>Display speed: how many model seconds pass in a second. ×1 is real time; &quot;Maximum&quot; is as fast as the computer can go.</translation>
    </message>
    <message>
        <source>Остановить расчёт, как только T дойдёт до этого времени, с. Пусто — без остановки. «Продолжить» после такой остановки считает дальше.</source>
        <translation>Stop the computation as soon as T reaches this time, s. Empty: no stop. &quot;Continue&quot; after such a stop computes on.</translation>
    </message>
</context>
<context>
    <name>orlek2::WebPage</name>
    <message>
        <source>Ссылка на эксперимент</source>
        <translation>Link to the experiment</translation>
    </message>
    <message>
        <source>Ссылка на эксперимент скопирована; её можно и выделить здесь:</source>
        <translation>The link to the experiment has been copied; it can also be selected here:</translation>
    </message>
    <message>
        <source>Эксперимент из ссылки не открыт.</source>
        <translation>The experiment of the link was not opened.</translation>
    </message>
    <message>
        <source>ссылка</source>
        <translation>link</translation>
    </message>
    <message>
        <source>Язык</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Программа закрыта. Чтобы начать снова, обновите страницу.</source>
        <translation>The program has been closed. To start again, reload the page.</translation>
    </message>
    <message>
        <source>Обновить страницу</source>
        <translation>Reload the page</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Файл эксперимента (.orlek2) можно открыть и перетащив его на страницу.</source>
        <translation>An experiment file (.orlek2) can also be opened by dropping it on the page.</translation>
    </message>
    <message>
        <source>По размеру &amp;окна</source>
        <translation>Fit to &amp;window</translation>
    </message>
    <message>
        <source>ссылка слишком длинная; длиннее всех в ней текст ключа «%1»</source>
        <translation>the link is too long; its longest text is that of the key &quot;%1&quot;</translation>
    </message>
    <message>
        <source>неизвестный ключ «%1»</source>
        <translation>unknown key &quot;%1&quot;</translation>
    </message>
    <message>
        <source>ключ «%1» повторяется в ссылке</source>
        <translation>the key &quot;%1&quot; is given twice in the link</translation>
    </message>
    <message>
        <source>текст ключа «%1» слишком длинный: %2 знаков, а бывает не больше %3</source>
        <translation>the text of the key &quot;%1&quot; is too long: %2 characters, at most %3</translation>
    </message>
    <message>
        <source>в тексте ключа «%1» есть управляющий знак</source>
        <translation>the text of the key &quot;%1&quot; holds a control character</translation>
    </message>
    <message>
        <source>в ключе «%1» после точки должен быть код языка (en, ru, pt_BR), а не «%2»</source>
        <translation>in the key &quot;%1&quot; a language code (en, ru, pt_BR) must follow the dot, not &quot;%2&quot;</translation>
    </message>
    <message>
        <source>ключа «%1» в ссылке не бывает: ссылка не передаёт задание</source>
        <translation>a link has no key &quot;%1&quot;: a link does not carry the task</translation>
    </message>
    <message>
        <source>Эксперимент из ссылки открыт, но расчёт не запущен.</source>
        <translation>The experiment of the link is open, but its run was not started.</translation>
    </message>
    <message>
        <source>«h=%1»: шаг не больше нуля, время не пойдёт вперёд, и расчёт никогда не закончится</source>
        <translation>&quot;h=%1&quot;: the step is not positive, time would not move forward, and the run would never end</translation>
    </message>
    <message>
        <source>«h=%1»: шаг не больше нуля, время не пойдёт вперёд и не дойдёт до «until=%2»</source>
        <translation>&quot;h=%1&quot;: the step is not positive, time would not move forward and never reach &quot;until=%2&quot;</translation>
    </message>
    <message>
        <source>«h=%1» слишком мал для «until=%2»: расчёт занял бы больше 10⁹ шагов</source>
        <translation>&quot;h=%1&quot; is too small for &quot;until=%2&quot;: the run would take more than 10⁹ steps</translation>
    </message>
    <message>
        <source>на страницу перенесён не файл</source>
        <translation>what was dropped on the page is not a file</translation>
    </message>
</context>
</TS>
