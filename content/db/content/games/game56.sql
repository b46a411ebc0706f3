INSERT INTO GameState (GameID, Lv, Timer) VALUES (56, 2, 50);
INSERT INTO GameComment_Kr (GameID, Success, Hint1, Hint2) VALUES
  (56, '뽀송뽀송, 목욕 끝!',
   '다음 숫자가 안 보이나요? 없어진 건 아니에요.',
   '커다란 거품 덩어리를 욕조 쪽으로 끌어 치우고, 1부터 20까지 차례로 누르세요.');
INSERT INTO GameWrong_Kr (GameID, FailID, Fail) VALUES
  (56, 'WrongNumber', '첨벙! 순서가 틀려서' || char(10) || '고양이가 뛰쳐나갔어요.'),
  (56, 'TimeOut', '물이 다 식었어요.' || char(10) || '고양이는 더 못 기다린대요!');
INSERT INTO GameChallenge (GameID, BonusIQ, BestTime) VALUES (56, 2, 35);
INSERT INTO TalkQuiz_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (56, 'Oona', 'Idle', 0, '스물까지 세면 목욕 끝이야.' || char(10) || '비눗방울을 1부터 차례로 터뜨리자!'),
  (56, 'Imp', 'Laugh', 1, '비누는 내가 듬뿍 풀어 놨어.' || char(10) || '하나라도 건너뛰면 안 돼!');
INSERT INTO TalkClear_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (56, 'Oona', 'Cheer', 0, '열아홉, 스물! 잘 참았어.'),
  (56, 'Imp', 'Surprised', 1, '잠깐, 왜 날 봐? 난 목욕 안 해!');
